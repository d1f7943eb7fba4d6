#pragma once
// The absences, lateness and exemptions of another base brought into the open one: the other base
// is read into a spare slot, away from the open base, its hour grid and calendar compared with
// this base's, then its records applied in one change (pupils found by identity, reasons by
// label, subjects by code and label); a failure half-way brings every table back.
#include <functional>
#include <string>

namespace tvl {

struct IssueAbsencesAutreBase {
    bool Importe = false;
    std::string Message; // the report of what came, else why nothing did
};

// Imports from the whole-base file at path. verrouiller: the file's lock is taken for the whole
// import (refused while another holder keeps it); a copy just written for the import shares its
// base's lock name, which that base's station holds, and is read without it. fermerOuvertes is
// asked, with the day the file was last written, when absences came open: True closes them at
// that day's end.
IssueAbsencesAutreBase LireEtAppliquerAbsencesAutreBase(const std::string& chemin, bool verrouiller,
                                                        const std::function<bool(double jour)>& fermerOuvertes);
// The base at path, held by another station, read as its files stand (without its lock) and
// written whole to copie, its history noting the copy; False when it could not be read or written.
bool EcrireCopieAutreBaseOccupee(const std::string& chemin, const std::string& copie);

} // namespace tvl
