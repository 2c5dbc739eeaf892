# A March 2026 worked in a rota of two early, two late and two night shifts
# with times, as from-json reads it; the month of the print-out pictures.
# Usage: python3 docs/rota-march-2026.py OUT.json
import datetime, json, sys
names = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]
first = datetime.date(2026, 3, 1)
labels = [("" if k else " ") + "%02d.03.2026  (%s)" % (k + 1, names[(first.weekday() + k) % 7]) for k in range(31)]
rota = ["Frühschicht", "Frühschicht", "Spätschicht", "Spätschicht", "Nachtschicht", "Nachtschicht", "", ""]
clock = {"Frühschicht": ("06:00", "14:00"), "Spätschicht": ("14:00", "22:00"), "Nachtschicht": ("22:00", "06:00")}
hours, minutes, shifts, days = [0] * 31, [0] * 31, [""] * 31, []
for k in range(31):
    shifts[k] = rota[k % 8]
    if shifts[k]:
        begin, end = clock[shifts[k]]
        days.append({"day": k + 1, "periods": [{"begin": begin, "end": end}], "breakMinutes": 30})
        hours[k], minutes[k] = 7, 30
json.dump({"longDate": "Sunday, March 01, 2026", "dayLabels": labels, "hours": hours, "minutes": minutes,
           "shifts": shifts, "targetHours": 150, "times": {"employee": "Erika Mustermann", "days": days}},
          open(sys.argv[1], "w"), ensure_ascii=False)
