#pragma once
// What the data layers ask of the people screens: the lists the main window shows and their
// selection, the photos, and the questions of the reference tables. The people folder fills it from
// its module start; by default the safe answers: nothing selected or refreshed, no photo, no question.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/LongSet.h"

namespace tvl {

struct PersonnesPourDonnees {
    // The pupils (record numbers) selected in the pupils list; none by default.
    std::function<std::vector<uint32_t>()> SelectionEleves = [] { return std::vector<uint32_t>{}; };
    // The pupils list shown again; nothing by default.
    std::function<void()> ActualiserListeEleves = [] {};
    // The list-column catalogue applied again to the pupils list; nothing without that list.
    std::function<void()> AppliquerColonnesListeEleves = [] {};
    // A pupil's photo file named after the Ident: whether there is one (by default none), and its
    // deletion.
    std::function<bool(uint32_t ident)> PhotoExiste = [](uint32_t) { return false; };
    std::function<void(uint32_t ident)> SupprimerPhoto = [](uint32_t) {};
    // The guardian references (CoderReferenceResponsable) selected in the guardians list; none by default.
    std::function<std::vector<uint32_t>()> SelectionResponsables = [] { return std::vector<uint32_t>{}; };
    // The teachers (record numbers) selected in the current resource list of the main window; none by default.
    std::function<std::vector<uint32_t>()> SelectionProfesseurs = [] { return std::vector<uint32_t>{}; };
    // The current resource list is the classes list (its selection then holds classes, else groups); False by default.
    std::function<bool()> ListeDesClasses = [] { return false; };
    // The teachers list shown again; nothing by default.
    std::function<void()> ActualiserListeProfesseurs = [] {};
    // The teachers list built again from the extraction; nothing by default.
    std::function<void()> ReconstruireListeProfesseurs = [] {};
    // The data tab shown again, its lists following a changed extraction; nothing by default.
    std::function<void()> ActualiserOngletDonnees = [] {};
    // A pupil's photo (record number) as the JPEG file holds it, for a printed report card; empty
    // without photo, and by default.
    std::function<std::vector<uint8_t>(uint32_t eleve)> PhotoEleveJPEG = [](uint32_t) { return std::vector<uint8_t>(); };
    // A teacher without photo; True by default.
    std::function<bool(uint32_t professeur)> ProfesseurSansPhoto = [](uint32_t) { return true; };
    // A question with the buttons yes and no, or an information with OK; answers 6 for yes. By
    // default nothing is shown, every question is answered no (7) and an information OK (1).
    std::function<int(const std::string& texte, bool question)> AfficherMessage = [](const std::string&, bool question) {
        return question ? 7 : 1;
    };
    // The class list of the current selection of resources; empty by default.
    std::function<std::vector<uint32_t>()> ClassesSelectionnees = [] { return std::vector<uint32_t>{}; };
    // The list of the resource kind being shown (classes or subjects, by record number); empty by default.
    std::function<std::vector<uint32_t>()> ListeAffichee = [] { return std::vector<uint32_t>{}; };
};
extern PersonnesPourDonnees PersonnesDonnees;

} // namespace tvl
