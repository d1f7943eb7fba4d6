#pragma once
// What the data layers ask of the administrative imports: the sequence correspondence of the
// administrative-database import, installed by the imports folder from its own start. By default
// no correspondence is kept.
#include <functional>
#include <string>

namespace tvl {

struct ImportsPourDonnees {
    // The import's sequence correspondence: an entry added (code, begin and end labels as
    // imported, text), whether a code is in one of its code columns, and the code's entry taken
    // out of the import's list of sequences.
    std::function<void(const std::string& code, const std::string& debut, const std::string& fin,
                       const std::string& texte)>
        AjouterCorrespondanceSequence = [](const std::string&, const std::string&, const std::string&, const std::string&) {};
    std::function<bool(const std::string& code)> CodeSequenceCorrespondant = [](const std::string&) { return false; };
    std::function<void(const std::string& code)> RetirerSequenceImportee = [](const std::string&) {};
    // One more record of a teacher's file merged into the base (or refused), for the merge's report.
    std::function<void()> CompterFusion = [] {};
};
extern ImportsPourDonnees ImportsDonnees;

} // namespace tvl
