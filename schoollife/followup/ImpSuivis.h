#pragma once
// What the two follow-up printouts share: their printed row (one line of the page each, copied from
// the follow-up rows of LignesSuivis.h), the cells of an action row, the item's text, the mode
// pictures by name, the page-break rule of an item and its actions, and the drawing of every row kind
// over a printout's own set of columns.
#include <cstdint>
#include <span>
#include <string>

#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/SqueletteImpression.h"
#include "schoollife/followup/LignesSuivis.h"
#include "tables/ShortString.h"

namespace tvl {

// The row kinds.
inline constexpr const char* kImpSuiviTitrePage = "TITREPAGE";
inline constexpr const char* kImpSuiviTitreEcran = "TITRENR";
inline constexpr const char* kImpSuiviTitreClasse = "TITRECLASSE";
inline constexpr const char* kImpSuiviTitreEleve = "TITRESUIVI";
inline constexpr const char* kImpSuiviTitre1 = "TITRE1";
inline constexpr const char* kImpSuiviTitre2 = "TITRE2";
inline constexpr const char* kImpSuiviFait = "ESTPERE";
inline constexpr const char* kImpSuiviAction = "LIGNE";

struct LigneImpSuivi {
    uint32_t Numero;
    uint8_t Genre;          // kSuiviAbsence, kSuiviRetard, kSuiviAbsenceRepas
    uint8_t AvecCourrier;   // the sending has a letter template
    ShortString<11> TypeLigne; // empty: a blank row
    ShortString<250> Texte; // a title, or the item's text
    ShortString<80> Nom, Classes, DateEnvoi, ModeEnvoi, CodeModeEnvoi, Lettre, RespAdmEnvoi, RespEleveEnvoi, DateReponse, ModeReponse,
            CodeModeReponse, RespAdmReponse, RespEleveReponse, Commentaire, Regle;
};

class TLignesImpSuivis : public TLignesImpression<LigneImpSuivi> {
public:
    // A row of that kind (empty: blank) added.
    void AjouterTitre(const char* type, const std::string& texte = {});
    void AjouterBlanc() { AjouterTitre(""); }
    // Blank rows up to the end of the page; nothing at a page's start.
    void CompleterPage(uint32_t parPage);
};

// The columns a printout prints, by what they show.
enum class ColonneImpSuivi : uint8_t {
    Nom, Classes, DateEnvoi, ModeEnvoi, Lettre, RespAdmEnvoi, RespEleveEnvoi, DateReponse, ModeReponse, RespAdmReponse, RespEleveReponse,
    Commentaire, Regle
};
struct ColonneImpSuiviLargeur {
    ColonneImpSuivi Colonne;
    double Portrait, Paysage; // fractions of the printable width
};

// An action row's cells from its follow-up row.
void RemplirActionImpSuivi(LigneImpSuivi& l, const LigneSuivi& s);
// The item's own text: its kind, its dates and its reason (a missed meal: its text); court: the
// short dates, with their leading word as a wide main window shows them when grandEcran.
std::string TexteFaitImpSuivi(const LigneSuivi& s, bool court, bool grandEcran);
// The follow-ups of the row's fact, its own empty one included.
uint32_t NombreSuivisFaitImpSuivi(const LigneSuivi& s);

// The picture of a mode cell by its label: "TEL", "COURRIER1", "FAX", "MEL", "RDV"; any other
// sending with a letter "COURRIER1"; otherwise none (the code is printed).
std::string ImageModeImpSuivi(const std::string& libelle, bool envoi, bool avecCourrier);

// An item (a row of its own and `bloc` - 1 actions) about to be added after `faits` rows, parPage a
// page, `titres` of them the page's titles: true when it should start the next page because it
// does not fit in what is left. Never for an item right under the titles, which would only leave a
// page of titles behind.
bool SautAvantFaitImpSuivi(uint32_t faits, uint32_t bloc, uint32_t parPage, uint32_t titres);

// The band's columns for a printout's set, widths over the printable width W (tenths of mm).
void DefinirColonnesImpSuivis(TQRVCLBande& bande, std::span<const ColonneImpSuiviLargeur> colonnes, bool portrait, double W,
                              const TLignesImpSuivis& lignes);


} // namespace tvl
