#pragma once

// Command numbers of the working-time record.
enum : int {
    ID_ARBEITSZEITEN = 32800,
    ID_NACHWEIS_DRUCKEN = 32801,
    ID_NACHWEIS_PDF = 32802,
};
