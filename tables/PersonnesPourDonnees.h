#pragma once
// What the data layers ask of the people screens: the lists the main window shows and their
// selection, the photos, and the questions of the reference tables. The people folder fills it from
// its module start; unset, the safe answers: nothing selected or refreshed, no photo, no question.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/LongSet.h"

namespace tvl {

struct PersonnesPourDonnees {
    // The pupils (record numbers) selected in the pupils list; unset: none.
    std::function<std::vector<uint32_t>()> SelectionEleves;
    // The pupils list shown again; unset: nothing.
    std::function<void()> ActualiserListeEleves;
    // The list-column catalogue applied again to the pupils list; nothing without that list.
    std::function<void()> AppliquerColonnesListeEleves = [] {};
    // A pupil's photo file named after the Ident: whether there is one (unset: none), and its deletion.
    std::function<bool(uint32_t ident)> PhotoExiste;
    std::function<void(uint32_t ident)> SupprimerPhoto;
    // The guardian references (CoderReferenceResponsable) selected in the guardians list; unset: none.
    std::function<std::vector<uint32_t>()> SelectionResponsables;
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
    // A question with the buttons yes and no, or an information with OK; answers 6 for yes. Unset,
    // nothing is shown and every question is answered no.
    std::function<int(const std::string& texte, bool question)> AfficherMessage;
    // The class list of the current selection of resources; unset: empty.
    std::function<std::vector<uint32_t>()> ClassesSelectionnees;
    // The list of the resource kind being shown (classes or subjects, by record number); unset: empty.
    std::function<std::vector<uint32_t>()> ListeAffichee;
};
extern PersonnesPourDonnees PersonnesDonnees;

} // namespace tvl
