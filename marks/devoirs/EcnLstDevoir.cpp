// The tests list screen. The rows, keys and commands live in TvlLstDevoir; the screen draws them,
// turns the list's selection into the tests table's selection set, runs the in-place editors and
// offers the commands in the edit menu of the marks tab and in the list's context menu.
#include "marks/devoirs/EcnLstDevoir.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "controls/EcranAncre.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/IdentiteLignes.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/EntreesSelection.h"
#include "foundation/LongSet.h"
#include "marks/devoirs/ImpNotesListeDesDevoirs.h"
#include "marks/devoirs/TvlLstDevoir.h"
#include "marks/saisie/EcnDevoir.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "people/OngletsNotesOrientation.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/NotesPourDonnees.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/Referentiels.h"
#include "tables/services/ServicesParcours.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/UniteTable.h"

namespace tvl {

using namespace vcl;

// Shows the tests in a grid with a totals row below and, on the right, the pupils' marks of the
// selected test. ActualiserListeDevoirs drives the display: it has the rows built, puts the shared
// selection set back on the grid, then AfficherSelectionLDE fills the count, totals and marks. In
// the other direction, a selection made in the grid goes through SelectionChangeeLDE into that
// set, which the editors and commands then work from. One table describes the columns, another the
// commands of both menus. InitialiserEcranListeDevoirs must run first, since it sets up the
// selection set and registers the screen, its commands and its printout.
TFicheListeDevoir* FicheListeDevoir = nullptr;

namespace {

// Numero is the column's identity, used as index into kColonnesListeDevoirs and as the case in
// TexteCelluleDevoir, the hints and the drawing. A null Titre means a sign is shown in place of a
// translated title, and a null TitreCourt means the long title stays even when it is too wide.
struct ColonneLDE {
    int Numero;
    int Largeur;
    const char* Titre;
    const char* TitreCourt;
    const char* Hint;
};
// The numbers are not positions: 16 is skipped, so the entry at index 16 carries number 17. Code
// that needs a column must go by Numero, never by its place in this array.
constexpr ColonneLDE kColonnesLDE[] = {
    {0, 105, "TvlConstProfesseur", "EcnLstDevoirProf", "EcnLstDevoirHintProfesseur"},
    {1, 98, "TvlConstClasse", nullptr, "EcnLstDevoirHintClasse"},
    {2, 125, "TvlConstMatiere", nullptr, "EcnLstDevoirHintMatiere"},
    {3, 120, "EcnLstDevoirSousMatiere", "EcnLstDevoirSMat", "EcnLstDevoirHintSousMatiere"},
    {4, 76, "TvlConstDate", nullptr, "EcnLstDevoirHintDate"},
    {5, 50, "EcnLstDevoirP1", nullptr, "EcnLstDevoirHintPeriode1"},
    {6, 50, "EcnLstDevoirP2", nullptr, "EcnLstDevoirHintPeriode2"},
    {7, 50, "EcnLstDevoirF", nullptr, "EcnLstDevoirHintFacultatif"},
    {8, 100, "EcnLstDevoirCommentaire", "EcnLstDevoirCom", "EcnLstDevoirHintCommentaire"},
    {9, 50, "EcnLstDevoirBareme", nullptr, "EcnLstDevoirHintBareme"},
    {10, 38, "EcnLstDevoirMoy", nullptr, "EcnLstDevoirHintMoyenne"},
    {11, 38, nullptr, nullptr, "EcnLstDevoirHintNotePlusElevee"},
    {12, 38, nullptr, nullptr, "EcnLstDevoirHintNotePlusBasse"},
    {13, 38, "EcnLstDevoirMedianes", nullptr, "EcnLstDevoirHintMediane"},
    {14, 44, "EcnLstDevoirCoeff", nullptr, "EcnLstDevoirHintCoefficient"},
    {15, 44, "EcnLstDevoirEtat", nullptr, "EcnLstDevoirHintEtat"},
    {17, 25, "EcnLstDevoirDevoirDateCreation", nullptr, "EcnLstDevoirHintDateCreation"},
};
// Widths of the totals cells, in the order AfficherSelectionLDE fills them. The constructor reads
// one width per label of Totaux, so the two must keep the same length.
constexpr std::array<int, 11> kLargeursTotauxLDE = {108, 108, 150, 76, 76, 76, 76, 76, 170, 38, 38};
// TColor holds blue in its high byte and red in its low one, so 0xF0E1FF is red 255, green 225,
// blue 240, a pale pink.
constexpr TColor kGrisLDE = TColor(0xE1E1E1), kFondTotauxLDE = TColor(0xF0E1FF);

// Raised while ActualiserListeDevoirs empties and refills the grid's selection. Without it
// SelectionChangeeLDE could take the emptied grid for a choice of the user and wipe the shared set
// before it has been put back on the new rows.
bool gConstructionLDE = false;
// The marks behind the pupils list: data row i of that list shows entry i. AfficherSelectionLDE
// replaces the whole vector, so the drawing code checks its index against the size at each cell.
std::vector<NoteEleveListe> gNotesLDE;

// The list is rebuilt on every docking, the period chooser docked in the title as a list.
TEcranAncre<TFicheListeDevoir> ecranListeDevoirs = [] {
    using F = TFicheListeDevoir;
    TEcranAncre<F> e(&FicheListeDevoir);
    e.Panneaux = {&F::PanelFondDevoir};
    e.SurCreer = [](F& f, QWidget*, int32_t) {
        ListeDevoirs().Reconstruire = true;
        ActualiserListeDevoirs();
        AfficherPanelPeriode(f.PanelAffichagePeriode, 3, false);
    };
    // The layout is computed before the panel is shown, so that it appears at the size of its
    // host.
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        DisposerListeDevoirs();
        f.PanelFondDevoir->Show();
    };
    e.SurRetirer = [](F&) { RetirerPanelPeriode(); };
    // Once the rows are dropped, LigneLDE answers null for any row. The selection set is not
    // touched here, which is why the commands also test that the list is shown.
    e.SurRendre = [](F&) {
        ListeDevoirs().Lignes.clear();
        gNotesLDE.clear();
    };
    e.SurRedimensionner = [](F& f, QWidget*) { f.Disposer(); };
    return e;
}();

// Two columns have no title key, 11 (highest mark) and 12 (lowest mark): 11 gives the plus sign
// and the other the minus sign.
std::string TitreColonneLDE(const ColonneLDE& c) {
    if (!c.Titre) return c.Numero == 11 ? "+" : "-";
    return TraduireCle(c.Titre);
}

// Turns a grid row into its entry: with one title row, row 1 is entry 0, while row 0 gives index
// -1 and so null. The pointer leads into the Lignes vector and is good only until the rows are
// rebuilt, so the editors copy the test's number before they do anything else.
const LigneListeDevoir* LigneLDE(int row) {
    const auto& l = ListeDevoirs().Lignes;
    const int i = row - (FicheListeDevoir ? FicheListeDevoir->ListeDesDevoirs->Liste->FixedRows() : 1);
    return i >= 0 && size_t(i) < l.size() ? &l[size_t(i)] : nullptr;
}

// LongSet counts from 1, so the first element is at [1]. 0 stands for an empty selection, and
// callers must test it before moving the tests table.
uint32_t PremierSelectionneLDE() { return SelectionDevoirs().Nombre ? SelectionDevoirs()[1] : 0; }

// The refusal of an in-place editor: beep, the test's state then the editor's text (the service
// change joins them without a space).
void RefuserLDE(uint32_t devoir, const char* refus, bool avecEspace = true) {
    QApplication::beep();
    // Bit 0 of the state is the lock and bit 1 the closing. A test that has both gets the message
    // about the lock.
    const bool verrouille = (EtatModificationDevoir(devoir) & 1) != 0;
    AfficherMessage(true,
                    TraduireCle(verrouille ? "EcnLstDevoirVerouille" : "EcnLstDevoirEstCloture") + (avecEspace ? " " : "") +
                        TraduireCle(refus),
                    "", gmSimple, mbOK);
}

// The owner check: a connected teacher edits only the tests of his services.
bool HorsServiceLDE(uint32_t devoir, const char* texte) {
    // True means the edit is refused and the user has already been told, so the caller just
    // returns. Below 2 no ownership is checked at all.
    if (ProfesseurConnecte < 2) return false;
    const uint32_t service = ServiceDuDevoirDonne(devoir);
    if (ServiceEstDuProfesseurDe(service, ProfesseurConnecte)) return false;
    uint32_t prof = 0;
    // The message names the teacher the service belongs to. prof stays 0 when the service cannot
    // be read.
    if (const auto lu = LireEnregistrement<Service>(service)) prof = lu->Professeur;
    AfficherMessage(true, TraduireCle(texte) + " " + FormaterNomPrenomProfesseur(prof, false, false) + " !", "", gmSimple, mbOK);
    return true;
}

// A refresh that keeps the rows: only the keys, the order and the texts follow the edit.
void RafraichirSansReconstruireLDE() {
    // The flag holds for a single refresh, because ActualiserListeDevoirs raises it again as soon
    // as the rows are built. Edits that move a test to another service or period raise it
    // themselves and do not come through here.
    ListeDevoirs().Reconstruire = false;
    ActualiserListeDevoirs();
}

// Shared pattern of the cell editors: find the row, refuse a test that cannot be modified, check
// the owner, take the entry, write, refresh. continuer is cleared first, so that each early exit
// ends the chain of entries.
void EditerCommentaireLDE(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    const LigneListeDevoir* l = LigneLDE(row);
    if (!l) return;
    const uint32_t devoir = l->Devoir;
    if (!DevoirModifiable(devoir)) return RefuserLDE(devoir, "EcnLstDevoirCommentaireNonModifiable");
    if (HorsServiceLDE(devoir, "EcnLstDevoirCommentaireModifiableParProfesseur")) return;
    std::string texte;
    if (const auto lu = LireEnregistrement<tvl::Devoir>(devoir)) texte = CommentaireDevoir(*lu);
    // A false result means the entry was abandoned: nothing is written and the list is not
    // refreshed.
    if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, int(kLongueurCommentaireDevoir), true, false,
                                TesterToucheEntree, touche, texte))
        return;
    // The write runs with the tests table placed on the first selected test, and an empty
    // selection writes nothing. The text is cut to the field's length again here, whatever the
    // editor let through.
    if (const uint32_t premier = PremierSelectionneLDE())
        SurEnregistrement(UniteTableDevoirs(), premier, [&] { ModifierCommentaireDevoir(texte.substr(0, kLongueurCommentaireDevoir)); });
    RafraichirSansReconstruireLDE();
    // The chain of entries goes on only when tvRetour ended this one. The row identities declared
    // in the constructor stop it if the refresh has moved the row.
    continuer = touche == tvRetour;
}

void EditerDateLDE(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    const LigneListeDevoir* l = LigneLDE(row);
    if (!l) return;
    const uint32_t devoir = l->Devoir;
    if (!DevoirModifiable(devoir)) return RefuserLDE(devoir, "EcnLstDevoirCommentaireNonModifiable");
    if (HorsServiceLDE(devoir, "EcnLstDevoirDateModifiableParProfesseur")) return;
    double date = 0;
    if (const auto lu = LireEnregistrement<tvl::Devoir>(devoir)) date = lu->Date;
    // The accepted range runs from the first day of the calendar to 364 days later, which makes
    // 365 days with both ends included.
    const double debut = LireCalendrier().PremierJour;
    const TRect r = liste->CalculerRectangleCellule(col, row);
    if (!SaisirDateDansRectangle(liste->Controle(), r, true, debut, debut + 364, false, TesterToucheEntree, touche, date)) return;
    // The date is a count of days whose fraction is the time of day. floor keeps the day alone, so
    // 45000.75 is stored as 45000.
    if (const uint32_t premier = PremierSelectionneLDE())
        SurEnregistrement(UniteTableDevoirs(), premier, [&] { ModifierDateDevoir(std::floor(date)); });
    // The new date can change the place of the row in the sort. continuer has stayed false, so a
    // date entry is not followed by another.
    RafraichirSansReconstruireLDE();
}

void EditerCoefficientLDE(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    const LigneListeDevoir* l = LigneLDE(row);
    if (!l) return;
    const uint32_t devoir = l->Devoir;
    if (!DevoirModifiable(devoir)) return RefuserLDE(devoir, "EcnLstDevoirLeCoefficientNePeutEtreModifie");
    if (HorsServiceLDE(devoir, "EcnLstDevoirCoefficientModifiableParProfesseur")) return;
    // A coefficient of one is proposed when the record cannot be read.
    TNote coefficient = kNoteUn;
    if (const auto lu = LireEnregistrement<tvl::Devoir>(devoir)) coefficient = lu->Coefficient;
    std::string texte = MoyenneEnTexte(coefficient, false);
    const TRect r = liste->CalculerRectangleCellule(col, row);
    if (!SaisirNombreDansRectangle(liste->Controle(), TTypeDonnee::tdReel, r, "##0.00", false, true, true, TesterToucheEntree, touche,
                                   texte, false))
        return;
    // A TNote counts in 256ths: 1.50 is 384, and the upper limit of 99.00 is 99 * 256 = 25344,
    // itself accepted. A refused value redraws the cell from the stored coefficient and leaves
    // continuer false, so the chain of entries stops there.
    const TNote lu = TexteEnMoyenne(texte);
    // 0.00 to 99.00; anything else leaves the coefficient as it was
    if (lu == kNoteSansValeur || lu > TNote(99 * 256)) return RafraichirSansReconstruireLDE();
    if (const uint32_t premier = PremierSelectionneLDE())
        SurEnregistrement(UniteTableDevoirs(), premier, [&] { ModifierCoefficientDevoir(lu); });
    RafraichirSansReconstruireLDE();
    continuer = touche == tvRetour;
}

// No input field opens here: activating the cell flips the lock at once. The row serves only to
// make sure a test was hit, and the work is done from the selection.
void EditerVerrouLDE(TVyxCustomList*, int, int row, TypeToucheDeValidation&, bool& continuer) {
    continuer = false;
    const LigneListeDevoir* l = LigneLDE(row);
    if (!l) return;
    const LongSet& sel = SelectionDevoirs();
    // A single closed test in the selection refuses the whole change, before anything is written.
    for (uint32_t i = 1; i <= sel.Nombre; ++i)
        if (EtatModificationDevoir(sel[i]) & 2) {
            QApplication::beep();
            AfficherMessage(true, TraduireCle("EcnLstDevoirDevoirClotureIlNepeutEtreModifie"), "", gmSimple, mbOK);
            return;
        }
    const uint32_t premier = PremierSelectionneLDE();
    if (!premier || HorsServiceLDE(premier, "EcnLstDevoirCommentaireNonSaisissable")) return;
    // The new state is the opposite of the first selected test's own. DevoirEnCours is that test
    // only inside this callback, so the negation has to be computed there and not before.
    SurEnregistrement(UniteTableDevoirs(), premier, [] { ModifierVerrouillageDevoir(!DevoirEnCours().Verrouille); });
    RafraichirSansReconstruireLDE();
}

// The services cursor on a test's service while a chooser reads it as the current service.
template <class F> bool SurServiceDuDevoirLDE(uint32_t devoir, F&& f) {
    // r starts false, so a service that cannot be reached counts as nothing chosen, the same
    // answer as a cancelled chooser.
    bool r = false;
    SurEnregistrement(UniteServices(), ServiceDuDevoirDonne(devoir), [&] { r = f(); });
    return r;
}

// The services of the teacher in the test's class (or group), counted to tell whether he has a choice.
uint32_t ServicesDuProfesseurDansClasseLDE(uint32_t devoir) {
    // The service is copied, not referenced, because the walk below moves the same table's cursor
    // and ServiceCourant would then describe another record.
    Service s{};
    SurEnregistrement(UniteServices(), ServiceDuDevoirDonne(devoir), [&] { s = ServiceCourant(); });
    uint32_t n = 0;
    ParcourirNumeros(UniteServices().Table(), [&] {
        const Service& r = ServiceCourant();
        // Counts the main services with the same class and the same group that belong to the
        // connected teacher. The test's own service can be one of them, so a count of 1 leaves him
        // nothing else to pick, and EditerMatiereLDE asks for at least 2.
        n += r.Principal && r.Classe == s.Classe && r.Groupe == s.Groupe && ServiceEstDuProfesseurDe(NumeroCourant(UniteServices()), ProfesseurConnecte);
        return false;
    });
    return n;
}

// The chosen service moves every selected test to it.
void ChangerServiceLDE(bool sousServices, uint32_t devoir, QWidget* ancre) {
    // sousServices makes the chooser offer sub-services in place of services. The choice is copied
    // out within the callback, while the services cursor is still on the test's service.
    uint32_t choisi = 0;
    if (!SurServiceDuDevoirLDE(devoir, [&] {
            if (!SelectionnerServices(ancre, sousServices) || ElementsChoisis().empty()) return false;
            choisi = ElementsChoisis().front();
            return true;
        }))
        return;
    // Cancelling, or picking the service the test already has, ends here without marking the base
    // as modified.
    if (choisi == 0 || choisi == ServiceDuDevoirDonne(devoir)) return;
    const LongSet& selection = SelectionDevoirs();
    std::vector<uint32_t> devoirs;
    for (uint32_t i = 1; i <= selection.Nombre; ++i) devoirs.push_back(selection[i]);
    ChangerServiceDevoirs(AffichagePeriodes, devoirs, choisi);
    FichierBaseDonnees.MarquerBaseModifiee();
    // A full rebuild is needed: teacher, class and subject all come from the service, so the kept
    // rows would still describe the old one.
    ListeDevoirs().Reconstruire = true;
    ActualiserListeDevoirs();
}

void EditerMatiereLDE(TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
    continuer = false;
    const LigneListeDevoir* l = LigneLDE(row);
    if (!l) return;
    const uint32_t devoir = l->Devoir;
    if (!DevoirModifiable(devoir)) return RefuserLDE(devoir, "EcnLstDevoirNePeutChangerDeService", false);
    // A connected teacher goes further only if the test is his and he has another service to move
    // it to. The refusal is silent, unlike the one for a test that cannot be modified.
    if (ProfesseurConnecte >= 2 &&
        (!ServiceEstDuProfesseurDe(ServiceDuDevoirDonne(devoir), ProfesseurConnecte) || ServicesDuProfesseurDansClasseLDE(devoir) < 2))
        return;
    ChangerServiceLDE(false, devoir, liste->Controle());
}

void EditerSousMatiereLDE(TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
    continuer = false;
    const LigneListeDevoir* l = LigneLDE(row);
    if (!l) return;
    const uint32_t devoir = l->Devoir;
    if (!DevoirModifiable(devoir)) return RefuserLDE(devoir, "EcnLstDevoirNePeutChangerdeSousService");
    // Zero means the test has no sub-subject, so there is nothing to choose from. This case, like
    // another teacher's test, ends without a message.
    if (l->SousMatiere == 0 || (ProfesseurConnecte >= 2 && !ServiceEstDuProfesseurDe(ServiceDuDevoirDonne(devoir), ProfesseurConnecte)))
        return;
    ChangerServiceLDE(true, devoir, liste->Controle());
}

// Serves both period columns: principale selects the main period, otherwise the secondary one, for
// which the chooser also has a line for none.
void EditerPeriodeLDE(bool principale, TVyxCustomList* liste, int row, bool& continuer) {
    continuer = false;
    const LigneListeDevoir* l = LigneLDE(row);
    if (!l) return;
    const uint32_t devoir = l->Devoir;
    if (!DevoirModifiable(devoir)) return RefuserLDE(devoir, "EcnLstDevoirPeriodeNonModifiable");
    if (HorsServiceLDE(devoir, "EcnLstDevoirPeriodeModifiableParProfesseur")) return;
    if (l->Groupe) {
        // a group's test: its periods are set per class in the test dialog
        SurEnregistrement(UniteTableDevoirs(), devoir, [] { ModifierDevoirParFiche(true); });
    } else {
        uint32_t periode = 0;
        if (!SurServiceDuDevoirLDE(devoir, [&] {
                if (!SelectionnerPeriode(liste->Controle(), !principale) || ElementsChoisis().empty()) return false;
                periode = ElementsChoisis().front();
                return true;
            }))
            return;
        // Zero is the line for none. It clears a secondary period, but a test must keep a main
        // one, so it is ignored there.
        if (principale && periode == 0) return;
        // The change goes through the call that takes a set of tests, with a set holding just this
        // one, so the rest of the selection keeps its periods. The set must be initialised before
        // the first add and released afterwards.
        LongSet seul{};
        LongSetInitialiser(seul);
        LongSetAjouter(devoir, seul);
        ModifierPeriodeDevoirsDuTableau(seul, principale, periode);
        LongSetLiberer(seul);
    }
    // Reached after the group's dialog as well, whatever its outcome. The rows are rebuilt because
    // a test moved to another period may no longer belong in the list.
    ListeDevoirs().Reconstruire = true;
    ActualiserVueCourante(false, 0);
    ActualiserListeDevoirs();
}

// A column's editor has no parameter to tell which period it edits, so each of the two columns
// gets a thin function that fixes it.
void EditerPeriode1LDE(TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
    EditerPeriodeLDE(true, liste, row, continuer);
}
void EditerPeriode2LDE(TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
    EditerPeriodeLDE(false, liste, row, continuer);
}

void EditerFacultatifLDE(TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
    continuer = false;
    const LigneListeDevoir* l = LigneLDE(row);
    if (!l) return;
    const uint32_t devoir = l->Devoir;
    // The right comes from a hook that may not be set, and an unset hook counts as no right. A
    // locked test (bit 0 of the state) is left alone without a message.
    const bool saisie = AdministrationEcrans.AutoriseSaisieNotes && AdministrationEcrans.AutoriseSaisieNotes();
    if (!saisie || (l->Etat & 1)) return;
    if (ProfesseurConnecte >= 2 && !ServiceEstDuProfesseurDe(ServiceDuDevoirDonne(devoir), ProfesseurConnecte)) return;
    if (!SelectionnerModeDevoirFacultatif(liste->Controle()) || LignesChoisies().empty()) return;
    const int ligne = LignesChoisies().front();
    if (ligne < 1 || ligne > 3) return;
    SurEnregistrement(UniteTableDevoirs(), devoir, [&] { ModifierFacultatifDevoir(ligne != 1, ligne == 2); });
    RafraichirSansReconstruireLDE();
}

void DessinerTexteLDE(TVyxCustomList* liste, TRect& r, TListVyxDrawState etat, TColor fond, TColor encre, const std::string& texte) {
    auto& c = liste->Canvas();
    // A selected cell takes the highlight colours in place of its own, so red, blue, lime or
    // orange do not show on a selected row.
    c.Brush.Color = (etat & gdSelected) ? clHighlight : fond;
    c.Font.SetColor((etat & gdSelected) ? clHighlightText : encre);
    c.FillRect(r);
    c.TextRect(r, r.Left + 2, r.Top + 1, texte);
}

// The red padlock in the right half of the state cell.
void DessinerCadenasLDE(TVyxCustomList* liste, const TRect& r) {
    QPainter* p = liste->Canvas().Painter();
    if (!p) return;
    // The height is capped at 14 and centred: in a cell 19 high and 44 wide, h is 14, y is 2 below
    // the top and x is 26, so the body, 12 wide, ends at 38.
    const int x = r.Left + r.Width() / 2 + 4, h = std::min(r.Height() - 4, 14), y = r.Top + (r.Height() - h) / 2;
    // The pen and the antialiasing belong to the painter shared by the grid's cells. Without save
    // and restore they would carry over to the cells drawn next.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(QPen(QColor(200, 0, 0), 2));
    // Qt counts angles in sixteenths of a degree, so this is the upper half circle, the shackle.
    // The body starts 5 below it and covers its lower part.
    p->drawArc(QRect(x + 2, y, 8, 10), 0, 180 * 16);
    p->fillRect(QRect(x, y + 5, 12, h - 5), QColor(200, 0, 0));
    p->restore();
}

void DessinerTitreLDE(TVyxCustomList* liste, TRect& r, const ColonneLDE& col) {
    auto& c = liste->Canvas();
    c.Brush.Color = liste->FixedColor();
    c.FillRect(r);
    // Bold is set before the width is measured, since bold text is wider. Measured in the plain
    // style, a title could pass the test below and then be cut.
    c.Font.SetStyle(fsBold);
    std::string t = TitreColonneLDE(col);
    // Four pixels are kept as margin, so a column 50 wide changes to its short title once the long
    // one exceeds 46. A column without a short title keeps the long one, cut at the cell's edge.
    if (col.TitreCourt && c.TextWidth(t) > r.Width() - 4) t = TraduireCle(col.TitreCourt);
    c.TextRect(r, r.Left + 2, r.Top + 1, t);
    c.Font.SetStyle(0);
}

void AfficherSelectionLDE() {
    TFicheListeDevoir* f = FicheListeDevoir;
    if (!f) return;
    f->PanelInfosSelection->SetCaption(std::to_string(SelectionDevoirs().Nombre));
    // the pupils' marks of the one selected test
    gNotesLDE = NotesDuDevoirSelectionne(f->ListeDesEleves->LireColonneTri(1) == "ColNoteEleve");
    // The notes were just fetched in the order of the sort column, which is why the sort handler
    // of the pupils list simply calls this function again.
    f->ListeDesEleves->DefinirNombreLignes(int(gNotesLDE.size()), 2, 0);
    f->ListeDesEleves->Invalidate();
    const TotauxDevoirs t = CalculerTotauxDevoirs();
    const std::string textes[11] = {t.Professeur, t.Classe,      "", t.Matiere, t.SousMatiere, t.Date, t.Periodes1,
                                    t.Periodes2,  t.Commentaire, t.Bareme, t.Moyenne};
    // the order of the totals row: teacher, class, subject, sub-subject, date, periods, blank, comment, scale, average
    const std::string ordre[11] = {textes[0], textes[1], textes[3], textes[4], textes[5], textes[6],
                                   textes[7], "",        textes[8], textes[9], textes[10]};
    // The captions must follow the same order as kLargeursTotauxLDE: index 8 is the comment, and
    // its width there is 170, the widest.
    for (size_t i = 0; i < 11; ++i) f->Totaux[i]->SetCaption(ordre[i]);
    // Blue marks a group, as in the class column. Black has to be set again each time, because the
    // label keeps the colour of the previous selection.
    f->Totaux[1]->Font().SetColor(t.Groupe ? clBlue : clBlack);
}

// Rebuilds the shared set from the grid after each change by the user. ElementsSelectionnes counts
// data rows from 1, so row r is entry r - 1.
void SelectionChangeeLDE() {
    if (gConstructionLDE || !FicheListeDevoir) return;
    auto* l = FicheListeDevoir->ListeDesDevoirs;
    LongSet& sel = SelectionDevoirs();
    LongSetVider(sel);
    for (uint32_t d : ElementsSelectionnes(*l, ListeDevoirs().Lignes.size(), [](size_t r) { return ListeDevoirs().Lignes[r - 1].Devoir; }))
        LongSetAjouter(d, sel);
    AfficherSelectionLDE();
}

// The editors and the commands that change the tests: an administrator, or a teacher, working in
// modification mode.
bool ListeDevoirsModifiable() {
    const AdministrationPourEcrans& a = AdministrationEcrans;
    // Any connected teacher qualifies once the access hook is set and answers yes. Ownership of a
    // given test is not looked at here but in the editors.
    return a.EstAdministrateurEnModification() || (ProfesseurConnecte != 0 && a.AccesModification && a.AccesModification());
}

// The period chooser over the list (for the secondary period with a line for none), then the
// period chosen set on the selected tests.
void ChoisirPeriodeDevoirsSelectionnes(bool principale) {
    const uint32_t premier = PremierSelectionneLDE();
    if (!FicheListeDevoir || !premier) return;
    uint32_t periode = 0;
    // Kept apart from periode because 0 is a real answer for the secondary period, so the number
    // alone could not tell a choice of none from a cancelled chooser.
    bool choisi = false;
    {
        // the chooser offers the periods of the first selected test's service
        TPositionSauvee devoirs(UniteTableDevoirs().Table());
        // The saved position covers this block only. The cursor is back in its place before the
        // change to the selected tests starts.
        StockageAllerAuRecord(UniteTableDevoirs().Table(), premier);
        choisi = SurServiceDuDevoirLDE(premier, [&] {
            if (!SelectionnerPeriode(FicheListeDevoir->ListeDesDevoirs->Liste, !principale) || ElementsChoisis().empty()) return false;
            periode = ElementsChoisis().front();
            return true;
        });
    }
    if (!choisi || (principale && periode == 0)) return;
    ModifierPeriodeDevoirsSelectionnes(principale, periode);
    ActualiserVueCourante(false, 0);
}

// The optional chooser over the list, then the kind chosen set on the selected tests.
void ChoisirFacultatifDevoirsSelectionnes() {
    const uint32_t premier = PremierSelectionneLDE();
    if (!FicheListeDevoir || !premier) return;
    // Zero means nothing was picked and fails the range test at the end. Here the line number
    // itself is passed on, not the two flags EditerFacultatifLDE derives from it.
    int ligne = 0;
    {
        TPositionSauvee devoirs(UniteTableDevoirs().Table());
        StockageAllerAuRecord(UniteTableDevoirs().Table(), premier);
        SurServiceDuDevoirLDE(premier, [&] {
            if (!SelectionnerModeDevoirFacultatif(FicheListeDevoir->ListeDesDevoirs->Liste) || LignesChoisies().empty()) return false;
            ligne = LignesChoisies().front();
            return true;
        });
    }
    if (ligne >= 1 && ligne <= 3) ModifierFacultatifDevoirsSelectionnes(ligne);
}

// One entry of the menus. Active decides whether it is enabled, and is asked again just before the
// command runs from the context menu.
struct CommandeLDE {
    const char* Id;
    const char* Libelle;
    // The tens form the groups of the context menu: 11 and 22 are parted by a separator, 22 and 23
    // are not. The entries must therefore stay in ascending order in the table.
    int32_t Ordre;
    // select all and delete the selection are the edit menu's own: the list answers them
    bool Partagee;
    std::function<void()> Executer;
    std::function<bool()> Active;
};

// The selection set outlives the docked screen, so a filled set alone is not enough: the list must
// also be on screen.
bool SelectionLDE() { return ListeDevoirsAffichee() && SelectionDevoirs().Nombre > 0; }
bool ModificationLDE() { return SelectionLDE() && ListeDevoirsModifiable(); }

// Built at the first call and kept, so the references and pointers to its entries that the context
// menu takes stay good after the menu closes.
const std::vector<CommandeLDE>& CommandesLDE() {
    static const std::vector<CommandeLDE> commandes = {
        {"CmdToutSelectionner", "FenCmdToutSelectionner", 10, true, SelectionnerTousLesDevoirs,
         [] { return ListeDevoirsAffichee() && !ListeDevoirs().Lignes.empty(); }},
        {"CmdSupprimerSelection", "FenCmdSupprimerSelection", 11, true, SupprimerDevoirsSelectionnes, ModificationLDE},
        {"CmdGarderDevoirsSelectionnes", "EcnLstDevoirCmdGarder", 22, false, GarderDevoirsSelectionnes, SelectionLDE},
        {"CmdRetirerDevoirsSelectionnes", "EcnLstDevoirCmdRetirer", 23, false, RetirerDevoirsSelectionnes, SelectionLDE},
        {"CmdAfficherTousLesDevoirs", "EcnLstDevoirCmdAfficherTous", 24, false, AfficherTousLesDevoirs, ListeDevoirsAffichee},
        // lock and unlock: some selected test, not closed and the user's, is in the other state
        {"CmdVerrouillerDevoirs", "EcnLstDevoirCmdVerrouiller", 30, false, [] { VerrouillerDevoirsSelectionnes(true); },
         [] { return ModificationLDE() && CompterDevoirsSelectionnesAVerrouiller(true) > 0; }},
        {"CmdDeverrouillerDevoirs", "EcnLstDevoirCmdDeverrouiller", 31, false, [] { VerrouillerDevoirsSelectionnes(false); },
         [] { return ModificationLDE() && CompterDevoirsSelectionnesAVerrouiller(false) > 0; }},
        {"CmdCommentaireDevoirs", "EcnLstDevoirCmdCommentaire", 32, false, ModifierCommentaireDevoirsSelectionnes, ModificationLDE},
        {"CmdCoefficientDevoirs", "EcnLstDevoirCmdCoefficient", 33, false, ModifierCoefficientDevoirsSelectionnes, ModificationLDE},
        {"CmdDateDevoirs", "EcnLstDevoirCmdDate", 34, false, ChangerDateDevoirsSelectionnes, ModificationLDE},
        // one chooser of periods serves the whole selection only over one period scheme
        {"CmdPeriodePrincipaleDevoirs", "EcnLstDevoirCmdPeriodePrincipale", 35, false, [] { ChoisirPeriodeDevoirsSelectionnes(true); },
         [] { return ModificationLDE() && DevoirsSelectionnesMemeGenrePeriode(); }},
        {"CmdPeriodeSecondaireDevoirs", "EcnLstDevoirCmdPeriodeSecondaire", 36, false, [] { ChoisirPeriodeDevoirsSelectionnes(false); },
         [] { return ModificationLDE() && DevoirsSelectionnesMemeGenrePeriode(); }},
        {"CmdFacultatifDevoirs", "EcnLstDevoirCmdFacultatif", 37, false, ChoisirFacultatifDevoirsSelectionnes, [] {
             const AdministrationPourEcrans& a = AdministrationEcrans;
             // The right to enter marks is passed on to the rule that judges the selected tests,
             // and an unset hook again counts as no right.
             return ModificationLDE() && DevoirsSelectionnesFacultatifModifiables(a.AutoriseSaisieNotes && a.AutoriseSaisieNotes());
         }},
    };
    return commandes;
}

// The list's commands in one table: the edit menu reads it through the shell's registry, the context
// menu directly, so that an entry is enabled by the same rule in both. The commands tell the user
// themselves why part of a selection does not change; the rules grey only what cannot start.
void InscrireCommandesListeDevoirs() {
    TRegistreCoquille& r = RegistreCoquille();
    for (const CommandeLDE& c : CommandesLDE()) {
        auto executer = [f = c.Executer](int32_t) { f(); };
        // A shared command already exists under its Id, so the list only adds itself as one that
        // answers it. The others are created in the edit menu, with a mask that has just the bit
        // of the marks tab set.
        if (c.Partagee) r.AjouterRepondeur(c.Id, {"ListeDevoirs", c.Active, executer});
        else r.AjouterCommande({c.Id, c.Libelle, "MenuEdition", c.Ordre, 0, -1, 1u << kOngletNotes, executer, c.Active});
    }
}

// The context menu at that point of the screen; the command chosen runs once it is closed.
void OuvrirMenuContextuelListeDevoirs(QWidget* parent, QPoint ecran) {
    QMenu menu(parent);
    menu.setObjectName("MenuContextuelListeDevoirs");
    const CommandeLDE* choisie = nullptr;
    // Minus one marks that no entry has been added yet, which keeps a separator from opening the
    // menu.
    int32_t dizaine = -1;
    for (const CommandeLDE& c : CommandesLDE()) {
        if (dizaine >= 0 && c.Ordre / 10 != dizaine) menu.addSeparator();
        dizaine = c.Ordre / 10;
        QAction* a = menu.addAction(win::ToQString(TraduireCle(c.Libelle)));
        a->setObjectName(c.Id);
        a->setEnabled(c.Active());
        // The click only notes the entry. exec blocks until the menu closes, so the captured local
        // is still alive when the signal comes, and it stays null when the menu is dismissed.
        QObject::connect(a, &QAction::triggered, [&choisie, &c] { choisie = &c; });
    }
    menu.exec(ecran);
    // a command's own dialogs then take the keyboard
    if (choisie && choisie->Active()) choisie->Executer();
}

} // namespace

bool ListeDevoirsAffichee() { return ecranListeDevoirs.Affichee(); }

TFicheListeDevoir::TFicheListeDevoir() {
    SetName("FicheListeDevoir");
    SetBounds(0, 0, 1000, 600);
    PanelFondDevoir = vcl::Child<TVyxPanel>(this, "PanelFondDevoir");
    PanelFondDevoir->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreListeDevoir = vcl::Child<TVyxPanel>(PanelFondDevoir, "PanelTitreListeDevoir");
    PanelAffichagePeriode = vcl::Child<TVyxPanel>(PanelTitreListeDevoir, "PanelAffichagePeriode");
    PanelAffichagePeriode->SetBevelOuter(TBevelCut::bvNone);
    PanelInfosSelection = vcl::Child<TVyxPanel>(PanelTitreListeDevoir, "PanelInfosSelection").Color(clHighlight);
    PanelInfosSelection->Font().SetColor(clHighlightText);
    LabelTitre1 = vcl::Child<TLabel>(PanelTitreListeDevoir, "LabelTitre1");
    LabelTitre1->SetHint(TraduireCle("EcnLstDevoirHintTitreNombres"));
    ListeDesDevoirs = vcl::Child<TVyxSortedStringList>(PanelFondDevoir, "ListeDesDevoirs");
    ListeDesDevoirs->SetNombreTris(2);
    ListeDesDevoirs->Liste->SetFixedCols(0);
    ListeDesDevoirs->Liste->SetFixedRows(1);
    ListeDesDevoirs->Liste->SetDefaultRowHeight(19);
    PanelTotaux = vcl::Child<TVyxPanel>(PanelFondDevoir, "ListeTotaux");
    PanelTotaux->SetBevelOuter(TBevelCut::bvNone);
    PanelTotaux->SetColor(kFondTotauxLDE);
    int x = 0;
    for (size_t i = 0; i < Totaux.size(); ++i) {
        Totaux[i] = new TLabel(PanelTotaux);
        Totaux[i]->SetName("Total" + std::to_string(i + 1));
        // Each label starts 2 pixels inside its cell and is 4 narrower: the first is at 2 with a
        // width of 104, the second at 110, since its cell starts at 108.
        Totaux[i]->SetBounds(x + 2, 2, kLargeursTotauxLDE[i] - 4, 16);
        x += kLargeursTotauxLDE[i];
    }
    LabelCommentaire = vcl::Child<TLabel>(PanelFondDevoir, "LabelCommentaire")
            .Caption(TraduireCle("EcnLstDevoirCommentaireMoyDesMoys"));
    LabelTitreNotesDevoir = vcl::Child<TLabel>(PanelFondDevoir, "LabelTitreNotesDevoir");
    ListeDesEleves = vcl::Child<TVyxSortedStringList>(PanelFondDevoir, "ListeDesEleves");
    ListeDesEleves->SetNombreTris(1);
    ListeDesEleves->Liste->SetFixedCols(0);
    ListeDesEleves->Liste->SetFixedRows(1);
    ListeDesEleves->Liste->SetDefaultRowHeight(19);

    auto* l = ListeDesDevoirs;
    l->SurSauverPointeurs = [](TObject*) { UniteTableDevoirs().SauverPosition(); };
    l->SurRestaurerPointeurs = [](TObject*) { UniteTableDevoirs().RestaurerPosition(); };
    l->SurSelection = [](TObject*) { SelectionChangeeLDE(); };
    l->SurSuppression = [](TObject*) { SupprimerDevoirsSelectionnes(); };
    // the right button released over the rows: the list's commands, on the selection as it stands
    l->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState, int x, int y) {
        TVyxStringList* g = ListeDesDevoirs->Liste;
        // The title row and the empty space under the rows give no entry, so no menu opens there.
        if (b != TMouseButton::mbRight || !LigneLDE(g->CelluleSousSouris(x, y).Y)) return;
        // The mouse position is relative to the grid's client area, while a QMenu opens at screen
        // coordinates.
        OuvrirMenuContextuelListeDevoirs(g, g->Client()->mapToGlobal(QPoint(x, y)));
    };
    l->SurTrierColonnes = [this](TObject*, TypeTrisChanges) {
        // Tri1 and Tri2 later index kColonnesListeDevoirs, so a name that gives a negative number
        // falls back to column 0, the teacher.
        ListeDevoirs().Tri1 = std::max(0, NumeroColonneListeDevoirs(ListeDesDevoirs->LireColonneTri(1)));
        ListeDevoirs().Tri2 = std::max(0, NumeroColonneListeDevoirs(ListeDesDevoirs->LireColonneTri(2)));
        RafraichirSansReconstruireLDE();
    };
    l->SurAccederInfoFantome = [](TObject*, int, int) -> std::string {
        const uint32_t d = PremierSelectionneLDE();
        // LigneDuDevoir counts rows from 1 and gives 0 for a test that is not listed, hence the r
        // - 1 below. The text is made of columns 2 and 4, subject and date.
        const int r = LigneDuDevoir(d);
        if (!r) return "";
        const LigneListeDevoir& ligne = ListeDevoirs().Lignes[size_t(r - 1)];
        return TraduireCle("EcnLstDevoirNominatif") + " " + TexteCelluleDevoir(ligne, 2) + " " + TraduireCle("EcnLstDevoirDu") + " " +
               TexteCelluleDevoir(ligne, 4);
    };
    // the hint of a cell: the optional kind, the teacher's full name, the names and labels
    l->OnVyxHint = [this](TObject*, int col, int row) -> std::string {
        const LigneListeDevoir* ligne = LigneLDE(row);
        if (!ligne) return "";
        // The column is looked up by its displayed name, not its position: when the teacher column
        // is hidden, the first one shown is the class. The grid counts from 0 and this lookup from
        // 1.
        const int numero = NumeroColonneListeDevoirs(ListeDesDevoirs->LireNomColonneAffichee(col + 1));
        switch (numero) {
        case 7: {
            std::string t;
            SurEnregistrement(UniteTableDevoirs(), ligne->Devoir, [&] {
                const Devoir& d = DevoirEnCours();
                if (d.Facultatif) t = TraduireCle(d.FacultatifCommeBonus ? "EcnLstDevoirFacCommeUnBonus" : "EcnLstDevoirFacCommeUneNote");
            });
            return t;
        }
        case 0: return FormaterNomPrenomProfesseur(ligne->Professeur, false, true);
        case 1:
        case 2:
        case 3:
        case 5:
        case 6:
        case 8: return TexteCelluleDevoir(*ligne, numero);
        default: return "";
        }
    };
    // typed letters find the first row of the teacher of that name
    l->SurParseur = [](TObject*, const std::string& texte) -> int {
        uint32_t professeur = 0;
        {
            // The search by name moves the teachers table, so its position is saved first and the
            // number found is copied out before the block ends.
            TPositionSauvee garde(UniteProfesseurs().Table());
            if (ProfesseursTrouverParNom(texte)) professeur = NumeroCourant(UniteProfesseurs());
        }
        if (!professeur) return -1;
        const auto& lignes = ListeDevoirs().Lignes;
        // Entry i is on grid row i + 1, under the title. When several rows belong to the teacher,
        // the first in the current sort order wins, and -1 means not found.
        for (size_t i = 0; i < lignes.size(); ++i)
            if (lignes[i].Professeur == professeur) return int(i) + 1;
        return -1;
    };
    // a rebuild that moves the edited row ends the chain of entries
    DefinirIdentiteLignes(*l->Liste, [](int ligne) -> uint64_t {
        const auto& lignes = ListeDevoirs().Lignes;
        return ligne >= 1 && size_t(ligne) <= lignes.size() ? lignes[size_t(ligne - 1)].Devoir : 0;
    });
    ListeDesEleves->SurTrierColonnes = [](TObject*, TypeTrisChanges) { AfficherSelectionLDE(); };
    DeclarerColonnes();
}

// Run once, from the constructor: the editors attached and the editing options reflect the rights
// at that moment and hold for the life of the form.
void TFicheListeDevoir::DeclarerColonnes() {
    auto* l = ListeDesDevoirs;
    // The list is read-only in consultation, and for anyone but an administrator when no teacher
    // is connected.
    const AdministrationPourEcrans& a = AdministrationEcrans;
    const bool modifiable = ListeDevoirsModifiable();
    const bool consultation = (a.AccesConsultation && a.AccesConsultation()) || (ProfesseurConnecte == 0 && !a.EstAdministrateurEnModification());
    for (const ColonneLDE& c : kColonnesLDE) {
        // Stays empty for the columns without an editor, and the wrapper below is added only to
        // those that have one.
        TEditionColonne edition;
        if (modifiable && c.Numero == 8) edition = EditerCommentaireLDE;
        if (modifiable && c.Numero == 15) edition = EditerVerrouLDE;
        if (modifiable && c.Numero == 4) edition = EditerDateLDE;
        if (modifiable && c.Numero == 14) edition = EditerCoefficientLDE;
        if (modifiable && c.Numero == 2) edition = EditerMatiereLDE;
        if (modifiable && c.Numero == 3) edition = EditerSousMatiereLDE;
        if (modifiable && c.Numero == 5) edition = EditerPeriode1LDE;
        if (modifiable && c.Numero == 6) edition = EditerPeriode2LDE;
        if (modifiable && c.Numero == 7) edition = EditerFacultatifLDE;
        // the editors write as the commands do: only under the right to enter marks
        if (edition)
            edition = [edition](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
                // When the right is refused the editor does not run, so nothing else would clear
                // the flag.
                continuer = false;
                if (!RefuserSansSaisieNotes()) edition(liste, col, row, touche, continuer);
            };
        // Copied so that the drawing functions, which live on in the grid after this loop, hold
        // their own number.
        const int numero = c.Numero;
        l->AjouterColonne(
            kColonnesListeDevoirs[numero], c.Largeur,
            [c](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) { DessinerTitreLDE(liste, r, c); }, nullptr,
            [numero](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
                const LigneListeDevoir* ligne = LigneLDE(row);
                const int i = row - liste->FixedRows();
                // Every second row, starting with the second, is grey, but only in columns 0, 1
                // and 9 to 13. The others stay white.
                const bool gris = (i % 2 == 1) && (numero <= 1 || (numero >= 9 && numero <= 13));
                TColor encre = clBlack;
                // Red marks a test whose teacher is not the one connected.
                if (ligne && numero == 0 && ProfesseurConnecte >= 2 && ligne->Professeur != ProfesseurConnecte) encre = clRed;
                if (ligne && numero == 1 && ligne->Groupe) encre = clBlue;
                TColor fond = gris ? kGrisLDE : clWhite;
                if (ligne && numero == 7) {
                    // lime for a bonus, orange for an optional test counted as a mark
                    const uint32_t d = ligne->Devoir;
                    SurEnregistrement(UniteTableDevoirs(), d, [&] {
                        const Devoir& x = DevoirEnCours();
                        if (x.Facultatif) fond = x.FacultatifCommeBonus ? TColor(0x00FF00) : TColor(0x0080FF);
                    });
                    DessinerTexteLDE(liste, r, etat, fond, encre, "");
                    return;
                }
                DessinerTexteLDE(liste, r, etat, fond, encre, ligne ? TexteCelluleDevoir(*ligne, numero) : "");
                // The padlock comes after the text because DessinerTexteLDE fills the whole cell
                // first and would erase it.
                if (ligne && numero == 15 && (ligne->Etat & 1)) DessinerCadenasLDE(liste, r);
            },
            edition, TraduireCle(c.Hint));
    }
    l->DefinirLibelleTri(1, TraduireCle("TvlConstTri1A"));
    l->DefinirLibelleTri(2, TraduireCle("TvlConstTri2A"));
    // The sort is read back from the shared list state, where SurTrierColonnes stores it, so a
    // form created again opens in the order last used.
    l->DefinirColonneTri(1, kColonnesListeDevoirs[ListeDevoirs().Tri1]);
    l->DefinirColonneTri(2, kColonnesListeDevoirs[ListeDevoirs().Tri2]);
    // The teacher column is declared in every case and then shown or hidden, so it can still be
    // found by name when it is not displayed.
    l->AfficherColonneNommee(kColonnesListeDevoirs[0], ColonneProfesseurListeDevoirsVisible());
    l->Liste->SetVyxOptions(consultation ? AvecMultiSelec : (AvecMultiSelec | AvecSuppression | AvecModification));
    l->Liste->Editable = !consultation;
    if (modifiable) l->Liste->SetOptions(l->Liste->Options() | goEditing);

    auto* e = ListeDesEleves;
    e->AjouterColonne(
        "ColNomEleve", 110,
        [](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
            // A throwaway column lets the title drawing be reused. Its number of -1 is never
            // looked at, because the title key is set.
            DessinerTitreLDE(liste, r, ColonneLDE{-1, 110, "TvlConstElevesMaj", nullptr, nullptr});
        },
        nullptr,
        [](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
            const int i = row - liste->FixedRows();
            std::string t;
            // A row beyond the marks is drawn blank.
            if (i >= 0 && size_t(i) < gNotesLDE.size())
                SurEnregistrement(UniteEleves(), gNotesLDE[size_t(i)].Eleve, [&] {
                    const Eleve& el = Courant<Eleve>(UniteEleves());
                    t = el.Nom.Texte() + " " + el.Prenom.Texte();
                });
            DessinerTexteLDE(liste, r, etat, clWhite, clBlack, t);
        },
        nullptr, "");
    e->AjouterColonne(
        "ColNoteEleve", 40,
        [](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
            DessinerTitreLDE(liste, r, ColonneLDE{-1, 40, "EcnLstDevoirNotes", nullptr, nullptr});
        },
        nullptr,
        [](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
            const int i = row - liste->FixedRows();
            const std::string t = i >= 0 && size_t(i) < gNotesLDE.size() ? NoteEnTexte(gNotesLDE[size_t(i)].Note, true, false) : "";
            DessinerTexteLDE(liste, r, etat, clWhite, clBlack, t);
        },
        nullptr, "");
    e->DefinirColonneTri(1, "ColNomEleve");
    e->Liste->SetVyxOptions(SansSelection);
}

void TFicheListeDevoir::Disposer() {
    QWidget* hote = ecranListeDevoirs.Hote();
    // Without a host the panel takes the form's own 1000 by 600, less the margin of 5 on each
    // side, so 990 by 590. Each width and height is held at zero or more for a very small host.
    const int w = hote ? std::max(0, hote->width() - 10) : 990, h = hote ? std::max(0, hote->height() - 10) : 590;
    PanelFondDevoir->SetBounds(5, 5, w, h);
    const int droite = 160;
    PanelTitreListeDevoir->SetBounds(0, 0, w, 22);
    PanelInfosSelection->SetBounds(0, 0, 40, 22);
    PanelAffichagePeriode->SetBounds(std::max(0, w - 401), 0, 396, 22);
    if (PanelPeriodeAncre()) DisposerPanelPeriode(false, false);
    LabelTitre1->SetBounds(46, 3, std::max(0, w - 401 - 50), 16);
    // With w at 990, the list takes 825, a gap of 5 follows, and the pupils list covers 830 to
    // 990. The totals and the comment line keep the list's width.
    const int largeurListe = std::max(0, w - droite - 5);
    // From top to bottom with h at 590: the list runs from 24 to 546, the totals from 548 to 568,
    // the comment from 570 to 588.
    ListeDesDevoirs->SetBounds(0, 24, largeurListe, std::max(0, h - 24 - 44));
    PanelTotaux->SetBounds(0, h - 42, largeurListe, 20);
    LabelCommentaire->SetBounds(0, h - 20, largeurListe, 18);
    LabelTitreNotesDevoir->SetBounds(largeurListe + 5, 3, droite, 16);
    ListeDesEleves->SetBounds(largeurListe + 5, 24, droite, std::max(0, h - 24));
    // Must follow the new bounds, since it relies on the lists' final size.
    ListeDesDevoirs->ReplacerCurseurs();
    ListeDesEleves->ReplacerCurseurs();
}

void AfficherListeDevoirs(QWidget* hote) { ecranListeDevoirs.Afficher(hote); }
void MasquerListeDevoirs() { ecranListeDevoirs.Retirer(); }
// Goes through the docking object, which calls Disposer by way of SurRedimensionner, so the layout
// code exists in one place.
void DisposerListeDevoirs() { ecranListeDevoirs.Redimensionner(); }

void ActualiserListeDevoirs() {
    TFicheListeDevoir* f = FicheListeDevoir;
    // A call while the list is not shown does nothing, so the commands need not check first. The
    // rows are then built at the next docking.
    if (!ecranListeDevoirs.Affichee() || !f) return;
    gConstructionLDE = true;
    auto* l = f->ListeDesDevoirs;
    l->ViderSelection();
    ConstruireLignesDevoirs();
    // Back to the default once the rows are built: a caller that wants to keep them must ask for
    // it before each refresh.
    ListeDevoirs().Reconstruire = true;
    l->DefinirNombreLignes(int(ListeDevoirs().Lignes.size()), 2, 0);
    // The selection goes back on by test number, not by row, so it follows the tests to their new
    // places. It has to come after the row count is set.
    SelectionnerElements(*l, SelectionDevoirs(), LigneDuDevoir);
    l->Invalidate();
    f->LabelTitre1->SetCaption(TitreListeDevoirs());
    f->LabelTitreNotesDevoir->SetCaption(TraduireCle("EcnLstDevoirNotesDuDevoir"));
    gConstructionLDE = false;
    // Called directly because SelectionChangeeLDE was silenced during the rebuild, and the count,
    // totals and marks would otherwise remain those of the previous state.
    AfficherSelectionLDE();
}

namespace {

// The print command while the list is shown: the printout's request from the list as it stands.
bool LancerImpressionListeDevoirsLDE(bool requeteSeule) {
    // False tells the caller that this screen does not answer the print command. With requeteSeule
    // the question is only whether it would, so nothing is opened.
    if (!ListeDevoirsAffichee()) return false;
    if (requeteSeule) return true;
    DemandeImpListeDevoirs d;
    TexteSelectionPeriode(d.Periode);
    d.ColonneImporte = ColonneImporteImpressionDevoirs();
    // Three counts in a fixed order: the selected tests, the listed ones, then all of them.
    d.Nombres = {uint32_t(DevoirsAImprimer(SourceImpressionDevoirs::Selection).size()), uint32_t(ListeDevoirs().Lignes.size()),
                 uint32_t(DevoirsAImprimer(SourceImpressionDevoirs::Tout).size())};
    // The rows are gathered only when the printout asks, for the source chosen there, so they
    // reflect the list at that moment.
    d.Lignes = [](SourceImpressionDevoirs source) {
        std::vector<LigneImpressionDevoir> v;
        for (const LigneListeDevoir& l : DevoirsAImprimer(source)) v.push_back(LigneImpressionDuDevoir(l));
        return v;
    };
    d.Actualiser = [] {
        ListeDevoirs().Reconstruire = true;
        ActualiserListeDevoirs();
    };
    return OuvrirImpressionListeDevoirs(std::move(d));
}

} // namespace

void InitialiserEcranListeDevoirs() {
    // Comes first because the hook and the commands registered below all work on this set.
    InitialiserSelectionDevoirs();
    NotesDonnees.OublierSelectionDevoirs = ViderSelectionDevoirs;
    TVueCoquille p;
    p.Activer = [](QWidget* hote, int32_t) { AfficherListeDevoirs(hote); };
    p.Desactiver = MasquerListeDevoirs;
    // A refresh asked by the shell may follow a change made elsewhere, so the rows are always
    // rebuilt, unlike after an in-place edit.
    p.Actualiser = [](int32_t) {
        ListeDevoirs().Reconstruire = true;
        ActualiserListeDevoirs();
    };
    p.Redimensionner = DisposerListeDevoirs;
    InscrireEcranNotes(2, std::move(p));
    InscrireCommandesListeDevoirs();
    RegistreCoquille().AjouterRepondeurImpression("ImpNotesListeDesDevoirs", LancerImpressionListeDevoirsLDE);
}

void FinaliserEcranListeDevoirs() {
    // The screen goes before the selection set, since its display code reads that set.
    ecranListeDevoirs.Finaliser();
    LibererSelectionDevoirs();
}

} // namespace tvl
