#pragma once
// The free mail merge's recipients and run: the recipients of the resource view shown, collected by
// the dialog's mode, then for each of them the chosen template's letter (or the free letter kept in
// memory) merged, printed in one job and or mailed, archived and recorded once it left.
#include <QByteArray>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/LongSet.h"

#include "tables/communication/TvlCourrierEnvoye.h"

namespace tvl {

class TCourrierHtml;

// The recipient kinds, those of the preview: 0 pupils, 1 teachers, 2 guardians (rows of the
// guardians list), 3 internship supervisors, 4 staff, 5 inspectors.
enum : uint8_t {
    kLibreEleves = 0, kLibreProfesseurs, kLibreResponsables, kLibreMaitresDeStage, kLibrePersonnels, kLibreInspecteurs
};

// The kind of the resource view shown: tested in the order teachers, guardians, classes, groups,
// staff, inspectors, internship supervisors (a view counts while its form is docked); anything else
// is pupils. vueEleves tells the classes and groups views (3, 4), the pupils view (5) or none.
uint8_t GenreDestinatairesLibre(int& vueEleves);
// The category a free letter of the kind gets, and the categories its templates are listed from.
uint8_t CategorieLettreLibre(uint8_t genre);
uint32_t CategoriesModelesLibre(uint8_t genre, bool depuisLettreLibre);
// The selected and extracted modes of a kind other than pupils (5 and 6 teachers, ... 13 and 14
// inspectors).
uint8_t ModeSelectionnesLibre(uint8_t genre);
uint8_t ModeExtraitsLibre(uint8_t genre);
// The kind whose recipients a mode collects.
uint8_t GenreDuModeLibre(uint8_t mode);

// The recipients of a mode: pupil, teacher, supervisor, staff records, or positions (from 1) of the
// guardians list's rows; in the order the run writes to them. A selected guardian who does not
// receive letters is left out and named by SansDroit.
struct DestinatairesLibres {
    std::vector<uint32_t> Numeros;
    bool SansDroit = false;
};
DestinatairesLibres CollecterDestinatairesLibres(uint8_t mode, int vueEleves);
// Each pupil once, in the order of the pupils' index of name, first name and birth date.
std::vector<uint32_t> TrierElevesParNom(const std::vector<uint32_t>& eleves);
// Some recipient can take a mail: an address (for pupils a guardian who receives letters, accepts
// e-mail and has one; for guardians the row's guardian accepting e-mail).
bool DestinatairesOntEmail(uint8_t genre, const std::vector<uint32_t>& destinataires);

struct DemandePublipostageLibre {
    uint8_t Mode = 0;
    int VueEleves = 0;
    uint32_t LettreType = 0;          // the template; 0 with a free letter
    QByteArray LettreLibre;           // the free letter, header and RTF; empty with a template
    bool Imprimer = true, Email = false;
    int32_t Copies = 1;
    TCourrierHtml* Courriel = nullptr;  // connected by the dialog; nullptr: nothing is mailed
    const LongSet* ListeTransmise = nullptr;
    // Asked before each recipient: true stops the run there, what was done stays.
    std::function<bool()> Interrompre;
};

struct BilanPublipostageLibre {
    uint32_t LettresImprimees = 0;  // letters, copies not counted
    uint32_t CourrielsEnvoyes = 0;
    uint32_t CourrielsRefuses = 0;
    uint32_t Enregistres = 0;       // sent-letter records made
    std::vector<std::string> Archives;
    bool ErreurFichier = false;
    bool Interrompu = false;
};

// The run, with its messages: the guardian without the right to letters first, each refused mail,
// the missing template file once at the end. The mail session is closed at the end.
BilanPublipostageLibre ProduirePublipostageLibre(const DemandePublipostageLibre& demande);

} // namespace tvl
