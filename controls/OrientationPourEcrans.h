#pragma once
// What the screens ask of the guidance folder, installed by it.
#include <QRect>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QWidget;

namespace tvl {

// One request of a pupil's guidance record as the information window lists it.
struct DemandeOrientationEcran {
    bool AvecOrientation = false;
    std::string Libelle; // the orientation's label
    std::string Avis;    // the opinion's text
};
using DemandesOrientationEcran = std::array<DemandeOrientationEcran, 4>;

struct OrientationPourEcrans {
    // The establishment type of a stream chosen in a small list dropped under a list cell: the row
    // chosen (1 lower secondary, 2 upper secondary, 3 vocational), 0 for none. Unset: no choice.
    std::function<int(QWidget* liste, const QRect& cellule, int genreActuel)> ChoisirGenreFiliere =
        [](QWidget*, const QRect&, int) { return 0; };
    // The staff chooser of a follow-up, titled "Responsable adm.", beside the anchor: the staff member
    // chosen, 0 for none. Unset: nothing to choose.
    std::function<uint32_t(QWidget* ancre)> ChoisirAgentSuivi = [](QWidget*) { return 0u; };
    // The guardian chooser of a follow-up: a free-entry row (1), the pupil's guardian 1 (2) and
    // guardian 2 (3) when present; the row chosen with its text, 0 for none. Unset: nothing to choose.
    std::function<int(QWidget* ancre, uint32_t eleve, std::string& texte)> ChoisirResponsableSuivi =
        [](QWidget*, uint32_t, std::string&) { return 0; };
    // The editor of the follow-up action kinds (the sending kinds or the reception kinds), opened 20
    // pixels right of and below the form; offered tells whether the choosers show their "Modifier".
    std::function<void(QWidget* fiche, bool envois)> EditerListeActionsDeSuivi = [](QWidget*, bool) {};
    std::function<bool()> EditionActionsDeSuiviOfferte = [] { return false; };
    // The four requests of the first (etape 1) or second (2) set of a pupil's guidance record. Unset:
    // four requests without orientation.
    std::function<DemandesOrientationEcran(uint32_t orientation, int etape)> DemandesOrientation =
        [](uint32_t, int) { return DemandesOrientationEcran{}; };
};
extern OrientationPourEcrans OrientationEcrans;

} // namespace tvl
