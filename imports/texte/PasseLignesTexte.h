#pragma once
// The frame the structure kinds of the text import share (subjects, teachers, classes, groups,
// services, staff, inspectors, companies, internship supervisors): a real pass keeps every line
// while reading and applies them at its end, each with every table's cursor saved and restored,
// each line's outcome in the report; a preview applies nothing.
#include <cstdint>
#include <functional>
#include <string>

#include "imports/common/BilanImport.h"
#include "imports/texte/LignesImport.h"

namespace tvl {

struct TGenreLignesTexte {
    int32_t Genre = 0;
    GenreLigneImport Ligne = GenreLigneImport::Matiere;
    // one line applied: it reports its outcome (RapporterLigneTexte)
    std::function<void(const TLigneLueImport&)> Appliquer;
    // after the last line: the end message's counts
    std::function<void()> Terminer;
};

// Registers the kind's handlers (GestionnairesImport).
void EnregistrerGenreLignesTexte(TGenreLignesTexte genre);

// A column of the file holds the slot's field in the running pass: a slot without column is left
// as the base holds it, a placed column that is empty clears it.
bool CasePlaceeImport(int32_t c);

// The outcome of the line being applied, in the pass's report.
void RapporterLigneTexte(const TLigneLueImport& lue, IssueLigneImport issue, const std::string& enregistrement,
                         const std::string& raison = {});

// Texts the kinds report with.
std::string RognerTexteImport(const std::string& t);

} // namespace tvl
