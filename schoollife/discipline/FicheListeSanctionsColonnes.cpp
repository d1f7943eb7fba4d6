// The sanction list's columns: their two titled blocks, the kind's greyed cells, the hints, and the
// in-place editors, each writing through the sanctions table and rebuilding the row it changed.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "controls/InfoFantomeListe.h"
#include "controls/VclDessin.h"
#include "controls/VclSaisie.h"
#include "dialogs/EntreesSelection.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/FicheListeSanctions.h"
#include "schoollife/discipline/ListesDiscipline.h"
#include "schoollife/discipline/OutilsSanctions.h"
#include "tables/communication/PublipostageDiscipline.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

using namespace vcl;

namespace {
namespace FicheListeSanctionsColonnesLocal {

// Describes the list's columns in one constant table and supplies what each cell shows, how it is
// greyed and how it is edited in place. The column's name links these parts: the table gives it,
// and the text, grey and hint functions choose by it. The table also gives each column an editor
// number, which comes back through EditerCellule to a single switch. An editor asks for the new
// value, moves the sanctions table to the record, writes, and has the form rebuild the row only if
// the write succeeded.
constexpr TColor kGris = 0x00E1E1E1;
// The limit in bytes of a comment, given to the text editor and applied again to its result.
constexpr int kLongueurCommentaire = 255;

// Blocks: the bit of BlocsListeSanction each column follows.
enum Bloc : int { kFixe = kBlocFixeListeDiscipline, kNotification = 0, kPublipostage = 1 };
// The in-place editors, numbered for the columns' table.
namespace Editions {
// These numbers travel as plain int through the shared column table and are cast back in
// EditerCellule, so a new editor needs a value here, a column using it and a case in Editer.
enum Edition : int { Aucune, Date, Motif, Decideur, Commentaire, LettreType, SMSType };
}
using Edition = Editions::Edition;

// The widths in size classes 1 to 10.
using Largeurs = std::array<int, 10>;
// Each array is indexed by size class minus 1, and these first two come from the shared list so
// that the class and name columns keep the same widths there and here.
constexpr Largeurs kClasse = kLargeursClasseListeDiscipline;
constexpr Largeurs kEleve = kLargeursEleveListeDiscipline;
// Used by both the date and the reason columns, so a change affects the two. Size class 4, for
// example, is the fourth value, 70.
constexpr Largeurs kMotifDate = {60, 60, 60, 70, 70, 70, 70, 80, 80, 80};
constexpr Largeurs kNature = {100, 100, 110, 110, 110, 110, 110, 110, 110, 110};
constexpr Largeurs kPeriode = {100, 100, 130, 140, 140, 140, 140, 140, 140, 160};
constexpr Largeurs kDuree = {40, 40, 50, 50, 50, 50, 50, 50, 50, 50};
// Shared by the decider, letter model and SMS model columns.
constexpr Largeurs kPersonnesModeles = {80, 80, 90, 90, 90, 90, 90, 90, 90, 90};
constexpr Largeurs kCommentaire = {150, 150, 180, 200, 200, 200, 200, 200, 200, 200};
constexpr Largeurs kPictos = {30, 30, 35, 35, 35, 35, 30, 50, 50, 50};

namespace E = Editions;
// name, width, widths, block, hidden folded, title, title size, hidden for a teacher, centred,
// closes its block, editor
constexpr ColonneListeDiscipline kColonnes[] = {
    {"ColNomClasse", 80, kClasse, kFixe, false, "EcnAffListePunitionColClasse", 0, false, false, false, E::Aucune},
    {"ColNomEleve", 120, kEleve, kFixe, false, "EcnAffListePunitionColNom", 0, false, false, true, E::Aucune},
    {"ColDateDemandeSanction", 80, kMotifDate, kNotification, true, "EcnAffListePunitionColDate", 0, false, true, false, E::Date},
    {"ColNatureSanction", 120, kNature, kNotification, false, "EcnAffListeSanctionColSanction", 0, false, false, false, E::Aucune},
    {"ColMotifSanction", 80, kMotifDate, kNotification, false, "EcnAffListePunitionColMotif", 0, false, false, false, E::Motif},
    {"ColPeriodeSanction", 80, kPeriode, kNotification, true, "EcnAffListeSanctionColPeriode", 0, false, false, false, E::Aucune},
    {"ColDureeSanction", 80, kDuree, kNotification, true, "EcnAffListeSanctionColDuree", 0, false, true, false, E::Aucune},
    {"ColDecideurSanction", 80, kPersonnesModeles, kNotification, true, "EcnAffListeSanctionColDecideur", 0, false, false, false, E::Decideur},
    {"ColCommentaire", 200, kCommentaire, kNotification, true, "EcnAffListeSanctionColCommentaire", 0, false, false, true, E::Commentaire},
    {"ColLettreType", 60, kPersonnesModeles, kPublipostage, true, "TvlConstLettreType", 0, false, false, false, E::LettreType},
    {"ColLettre", 50, kPictos, kPublipostage, false, nullptr, 0, false, false, false, E::Aucune},
    {"ColSMSType", 60, kPersonnesModeles, kPublipostage, true, "EcnAffListePunitionColSMS", 0, false, false, false, E::SMSType},
    {"ColSMS", 60, kPictos, kPublipostage, false, nullptr, 0, false, false, false, E::Aucune},
};

// A date of 0 or less means no date and gives an empty cell; without the test, the value 0 would
// print as a real day.
std::string Jour(double d) { return d > 0 ? DateEnTexteCourt(TDateTime(d)) : std::string(); }

// A comment on one line of its cell.
std::string SurUneLigne(std::string t) {
    // Works on its own copy, so the row keeps its line breaks. Each character is replaced
    // separately, so a carriage return and line feed pair becomes two spaces and the length does
    // not change.
    std::replace(t.begin(), t.end(), '\r', ' ');
    std::replace(t.begin(), t.end(), '\n', ' ');
    return t;
}

// A warning and a reprimand have no period and no duration; a definitive exclusion no duration.
bool CelluleGrise(const LigneSanction& l, const std::string& nom) {
    // Only the period and duration columns can be grey. A definitive exclusion, for example, shows
    // its period but has a grey duration. The drawing and the text both rely on this function, so
    // a grey cell is also an empty one.
    const uint8_t g = l.GenreNature;
    if (nom == "ColPeriodeSanction") return g == kSanctionAvertissement || g == kSanctionBlame;
    if (nom == "ColDureeSanction") return g == kSanctionAvertissement || g == kSanctionBlame || g == kSanctionExclusionDefinitive;
    return false;
}

// The grey test comes first, so a period or duration still held by the row is not shown for a
// nature that has none. A name without a case, such as ColLettre or ColSMS, gives an empty text.
std::string TexteCellule(const LigneSanction& l, const std::string& nom) {
    if (CelluleGrise(l, nom)) return {};
    if (nom == "ColNomClasse") return l.NomClasse.Texte();
    if (nom == "ColNomEleve") return l.NomEleve.Texte();
    if (nom == "ColDateDemandeSanction") return Jour(l.DateDecision);
    if (nom == "ColNatureSanction") return l.LibelleNature.Texte();
    if (nom == "ColMotifSanction") return l.LibelleMotif.Texte();
    if (nom == "ColPeriodeSanction") return l.LibellePeriode.Texte();
    if (nom == "ColDureeSanction") return l.LibelleDuree.Texte();
    if (nom == "ColDecideurSanction") return l.NomDecideur.Texte();
    if (nom == "ColCommentaire") return SurUneLigne(l.Commentaire.Texte());
    if (nom == "ColLettreType") return l.LibelleLettreType.Texte();
    if (nom == "ColSMSType") return l.LibelleSMSType.Texte();
    return {};
}

// ---- in-place editors

bool AllerALaSanction(uint32_t sanction) { return UniteSanctions().Table() && StockageAllerAuRecord(UniteSanctions().Table(), sanction); }

// The record is read again instead of trusting the row, and nothing is edited if it no longer
// exists. The SanctionModifier functions receive only the new value and write to the table's
// current record, which is why each call follows AllerALaSanction in the same condition: if the
// move fails, nothing is written.
void Editer(TFicheAffListeSanction& f, Edition editeur, const LigneSanction& l, TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche) {
    const auto sanction = LireEnregistrement<Sanction>(l.Sanction);
    if (!sanction || !UniteSanctions().Table()) return;
    // Keeps the table's position for the whole edit, since the branches below move it to the
    // edited sanction.
    TPositionSauvee garde(UniteSanctions().Table());
    switch (editeur) {
    case E::Date:
        // The date editor receives the row itself and does its own writing; its result alone
        // decides whether the row is rebuilt.
        if (ModifierDateSanctionEnPlace(liste, col, row, touche, l)) f.ApresModificationEnPlace(l.Sanction);
        return;
    case E::Motif: {
        // Starts from the current reason so that the dialog can show it. Cancelling, or coming
        // back with 0, leaves the sanction as it was.
        uint32_t objet = sanction->ObjetDossier;
        // a sanction always has its reason: the behaviour reasons alone are offered
        if (!SelectionnerObjetDossier(liste->Controle(), 0, objet, false) || objet == 0) return;
        // The move comes after the dialog, just before the write, so that whatever the dialog did
        // to the current record does not matter.
        if (AllerALaSanction(l.Sanction) && SanctionModifierObjetDossier(objet)) f.ApresModificationEnPlace(l.Sanction);
        return;
    }
    case E::Decideur: {
        if (!SelectionnerPersonnel(liste->Controle(), true)) return;
        const std::vector<uint32_t> choix = ElementsChoisis();
        // A sanction takes one decider here: an empty choice or one of several people changes
        // nothing.
        if (choix.size() != 1) return;
        if (AllerALaSanction(l.Sanction) && SanctionModifierDemandeur(choix.front())) f.ApresModificationEnPlace(l.Sanction);
        return;
    }
    case E::Commentaire: {
        // Edits the stored comment, not the cell's text, in which line breaks have become spaces
        // and would be lost on writing.
        std::string texte = sanction->Commentaire.Texte();
        const TRect r = liste->CalculerRectangleCellule(col, row);
        if (!SaisirTexteDansRectangle(liste->Controle(), r, kLongueurCommentaire, false, true, TesterToucheEntree, touche, texte, true)) return;
        // Cuts whatever exceeds the limit: a text of 300 bytes keeps its first 255. The cut comes
        // before the comparison below, so the text compared is the one that would be written.
        if (texte.size() > size_t(kLongueurCommentaire)) texte.resize(size_t(kLongueurCommentaire));
        // An unchanged comment is not written and its row is not rebuilt.
        if (texte == sanction->Commentaire.Texte()) return;
        if (AllerALaSanction(l.Sanction) && SanctionModifierCommentaire(texte)) f.ApresModificationEnPlace(l.Sanction);
        return;
    }
    case E::LettreType:
        // The chooser calls the lambda with the chosen model, and the row is rebuilt only when it
        // returns true. The lambda captures by reference, so it must not be kept beyond this call.
        if (ChoisirModeleListeDiscipline(liste->Controle(), false, CategoriesChoixDiscipline(GenrePublipostageDiscipline::Sanctions, 0),
                                         sanction->CourrierEnvoye, [&](uint32_t m) { return AllerALaSanction(l.Sanction) && SanctionModifierLettreType(m); }))
            f.ApresModificationEnPlace(l.Sanction);
        return;
    case E::SMSType:
        // For a pupil not authorised to receive SMS, the model list does not open at all.
        if (EleveSansSMSAutoriseDe(l.Eleve)) return;
        if (ChoisirModeleListeDiscipline(liste->Controle(), true, 0, sanction->SMSEnvoye,
                                         [&](uint32_t m) { return AllerALaSanction(l.Sanction) && SanctionModifierSMSType(m); }))
            f.ApresModificationEnPlace(l.Sanction);
        return;
    // Columns without an editor reach this case and leave the row as it is.
    case E::Aucune: return;
    }
}

} // namespace FicheListeSanctionsColonnesLocal
} // namespace

namespace CSan = FicheListeSanctionsColonnesLocal;

// The view points to a constant table that lasts as long as the program, so callers may keep it.
std::span<const ColonneListeDiscipline> ColonnesListeSanctions() { return CSan::kColonnes; }

// ---------------------------------------------------------------- cells

bool TFicheAffListeSanction::DessinerCelluleDuGenre(TCanvas& c, TRect& r, const LigneSanction& l, const ColonneListeDiscipline& colonne) {
    // The result tells whether the cell was painted here: false leaves the rectangle and the brush
    // untouched.
    if (!CSan::CelluleGrise(l, colonne.Nom)) return false;
    c.Brush.Color = CSan::kGris;
    c.FillRect(r);
    return true;
}

// The qualifier is required: inside the class the bare name would find this method again and
// recurse without end.
std::string TFicheAffListeSanction::TexteCellule(const LigneSanction& l, const std::string& nom) { return CSan::TexteCellule(l, nom); }

void TFicheAffListeSanction::EditerCellule(int editeur, const LigneSanction& l, TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche) {
    CSan::Editer(*this, CSan::Edition(editeur), l, liste, col, row, touche);
}

// ---------------------------------------------------------------- hints

std::string TFicheAffListeSanction::TexteBulleDuGenre(const LigneSanction& l, const std::string& nom) {
    if (nom == "ColLettre" || nom == "ColSMS") return {};
    // The hint repeats the cell's text, so a grey cell has no hint, and a comment appears on one
    // line here too.
    return CSan::TexteCellule(l, nom);
}

std::string TFicheAffListeSanction::InfoFantomeDuGenre(const LigneSanction& l) {
    // Joins the nature, a translated linking word and the pupil's name with single spaces, from
    // texts the row already holds, so no record is read.
    return l.LibelleNature.Texte() + " " + TraduireCle("EcnAffListePunitionDe") + " " + l.NomEleve.Texte();
}

} // namespace tvl
