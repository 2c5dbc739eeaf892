#pragma once

// Command numbers of the check against the Working Hours Act.
enum : int {
    ID_ARBZG_PRUEFEN = 32810,
    ID_ARBZG_GRENZEN = 32811,
};
