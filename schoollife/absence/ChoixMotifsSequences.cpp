/*
 * Three small modal choices for absence entry: a duration typed in a window, an absence or
 * lateness reason picked from an editable list, and a predefined sequence of hours. The duration
 * window works on its own copy of the value, and the caller's is written only on OK. Both reason
 * choosers run the same code, driven by a table of functions acting on the store's current record,
 * so the store must be moved to a row before its label, use or deletion is asked for. The sequence
 * chooser hands its answer from the list's callbacks to the caller through positionSequence.
 */
#include "schoollife/absence/ChoixMotifsSequences.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cmath>
#include <string>

#include "basefile/FamillesTables.h"
#include "controls/LiensCoquille.h"
#include "controls/SaisieDuree.h"
#include "controls/VclDessin.h"
#include "controls/VclListe.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/ReglagesListeSelection.h"
#include "foundation/DateHeure.h"
#include "foundation/Times.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "tables/viescolaire/TvlAbsenceFormatGEP.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlSequences.h"

namespace tvl {

// Still points at the window after it closes; the next OuvrirFenetreSaisie deals with the old one
// before making another.
TFicheFenetreSaisie* FicheFenetreSaisie = nullptr;

namespace {

using namespace vcl;

// List positions are 1-based ranks in these indexes, not record numbers. Filling, painting and
// lookup must all use the same index, or a row would lead to another record.
constexpr uint32_t kIndexOrdreSequences = 3;
constexpr uint32_t kIndexLibelleMotifs = 2;
// VCL colours keep red in the low byte and green in the next, so 0xFFFF is full red plus full
// green.
constexpr uint32_t kCouleurNouveauMotif = 0xFFFF; // yellow

// Durations are fractions of a day, with 1440 minutes to the day: 0.0625 gives 90 minutes.
// Rounding matters because a product such as 4.9999999 would otherwise be cut to 4.
std::string MinutesEnTexte(double valeur) { return TCustomTime::MinutesEnTexte(int32_t(std::lround(valeur * 1440))); }

} // namespace

// ---------------------------------------------------------------- the entry window

TFicheFenetreSaisie::TFicheFenetreSaisie(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheFenetreSaisie");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetCaption(TraduireCle("EcnFenetreSaisieTitreFenetre"));
    SetBounds(0, 0, 205, 124);
    LabelAffecter = vcl::Child<TLabel>(this, "LabelAffecter");
    LabelAffecter->SetBounds(8, 6, 190, 16);
    LabelAffecter->SetCaption(TraduireCle("EcnFenetreSaisieVeuillezEntrer"));
    PanelApport = vcl::Child<TVyxPanel>(this, "PanelApport");
    PanelApport->SetBounds(52, 28, 100, 26);
    PanelApport->SetBevelOuter(TBevelCut::bvLowered);
    PanelApport->SetColor(clWhite);
    PanelApport->Font().SetStyle(fsBold);
    // Placeholder text, replaced by the real value in FormShow.
    PanelApport->SetCaption("100h00");
    BtnAnnuler = new TBoutonDialogue(this, true);
    BtnAnnuler->setObjectName("BtnAnnuler");
    BtnAnnuler->SetBounds(14, 72, 85, 26);
    BtnValider = new TBoutonDialogue(this, false);
    BtnValider->setObjectName("BtnValider");
    BtnValider->SetBounds(106, 72, 85, 26);
    // Qt can make an auto-default button the default one when it takes the focus. Turning this off
    // on both keeps Valider as the only default.
    BtnAnnuler->setAutoDefault(false);
    BtnValider->setAutoDefault(false);
    BtnValider->setDefault(true);
    BtnValider->OnClick = [this](TObject*) {
        // PanelApportClick disables Valider while the field is open, so this test keeps a
        // half-typed duration from closing the window as accepted.
        if (BtnValider->isEnabled()) SetModalResult(mrOk);
    };
    BtnAnnuler->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    // Enter on Valider, once the entry gave it the focus, validates
    BtnValider->OnKeyDown = [this](TObject*, uint16_t& key, TShiftState) {
        if (key == VK_RETURN && BtnValider->isEnabled()) {
            // Zero marks the key as handled, in the VCL manner, so the same Enter isn't processed
            // again after the click.
            key = 0;
            BtnValider->Click();
        }
    };
    PanelApport->OnClick = [this](TObject*) { PanelApportClick(); };
    OnShow = [this](TObject*) {
        FormShow();
        activateWindow();
    };
    // Runs last because it writes the captions of buttons that must already exist.
    FormCreate();
}

void TFicheFenetreSaisie::FormCreate() {
    // Arms the automatic opening of the field; FormEnter disarms it, so this happens once per
    // window.
    PremiereActivation = true;
    BtnValider->SetCaption(TraduireCle("TvlConstValider"));
    BtnAnnuler->SetCaption(TraduireCle("TvlConstAnnuler"));
}

// Done at show time, since the caller sets Valeur only after the constructor has run.
void TFicheFenetreSaisie::FormShow() { PanelApport->SetCaption(MinutesEnTexte(Valeur)); }

// The base class handles the event first, then a zero-delay timer defers FormEnter until control
// is back in the event loop. Several activations may queue several timers, but FormEnter's own
// test lets one through. The timer is tied to this window, so it doesn't fire once the window is
// destroyed.
bool TFicheFenetreSaisie::event(QEvent* e) {
    const bool r = vcl::TForm::event(e);
    // the entry opens at once, once the window has the focus to give its field
    if (e->type() == QEvent::WindowActivate && PremiereActivation) QTimer::singleShot(0, this, [this] { FormEnter(); });
    return r;
}

void TFicheFenetreSaisie::FormEnter() {
    // The window may have been closed between the activation and the timer, in which case no field
    // must open.
    if (!PremiereActivation || !isVisible()) return;
    // Cleared before the entry starts, so that an activation arriving while the field is open
    // doesn't queue another.
    PremiereActivation = false;
    PanelApportClick();
}

void TFicheFenetreSaisie::PanelApportClick() {
    // A second click on the panel during an entry is ignored, which keeps entries from nesting.
    if (SaisieDureeEnCours()) return;
    // Escape and Enter belong to the field while it is open
    BtnAnnuler->SuspendreAnnulation(true);
    BtnValider->setEnabled(false);
    // The field works in whole minutes and the window in days. A Valeur of 0.0625 goes in as 90;
    // if 120 comes back, Valeur becomes 120 / 1440, about 0.0833.
    double minutes = std::round(Valeur * 1440);
    const bool valide = SaisirDuree(PanelApport, PanelApport->ClientRect(), true, false, 0, 0, 30000000, minutes);
    // Both buttons are restored before the result is looked at, so an abandoned entry leaves them
    // usable too. Valeur and the caption then stay as they were.
    BtnValider->setEnabled(true);
    BtnAnnuler->SuspendreAnnulation(false);
    if (!valide) return;
    Valeur = minutes / 1440;
    PanelApport->SetCaption(MinutesEnTexte(Valeur));
    // Must follow the re-enabling above, as a disabled widget can't take the focus.
    BtnValider->setFocus();
}

// Takes and returns the duration in days, and returns the modal result. On anything but mrOk the
// caller's valeur is untouched, even if a new duration was typed in the window.
int OuvrirFenetreSaisie(double& valeur, const std::string& titre, const std::string& libelle) {
    if (FicheFenetreSaisie) {
        if (DesinscrireFicheOuverte(FicheFenetreSaisie)) delete FicheFenetreSaisie;
    }
    auto* f = FicheFenetreSaisie = new TFicheFenetreSaisie();
    f->Valeur = valeur;
    f->SetCaption(titre);
    f->LabelAffecter->SetCaption(libelle);
    f->SetModalResult(mrNone);
    const int resultat = f->ShowModal();
    if (resultat == mrOk) valeur = f->Valeur;
    // The window isn't deleted here: it is registered along with the address of the global
    // pointer, and outlives the call.
    InscrireFicheOuverte(f, &FicheFenetreSaisie);
    return resultat;
}

// ---------------------------------------------------------------- the reason choosers

namespace {

// What differs between the absence and the lateness reasons.
struct TableMotifs {
    // Plain function pointers, filled from captureless lambdas and static methods. Apart from
    // unite and creer, the functions take no position and act on the table's current record, so
    // move the table first.
    TUniteTable* (*unite)();
    std::string (*libelle)();
    bool (*creer)(const std::string&);
    bool (*renommer)(const std::string&);
    // Used by an exchange-format record, or by one of the program's own records.
    bool (*utilise)();
    void (*supprimer)();
    const char* titre;
};

// Builds the label, rename and create functions for one kind of reason from its record type and
// its store functions, which are fixed at compile time so the results fit plain pointers.
template <class R, R& (*Courant)(), bool (*Modifier)(const R&), bool (*Creer)(const std::string&)>
struct OperationsMotifs {
    static std::string Libelle() { return Courant().Libelle.Texte(); }
    static bool Renommer(const std::string& t) {
        // Works on a copy of the whole record, so the fields other than the label are written back
        // unchanged.
        R r = Courant();
        r.Libelle.Affecter(t);
        return Modifier(r);
    }
    static bool CreerMotif(const std::string& t) {
        if (!Creer(t)) return false;
        // Relies on the record just created being the current one. Its code starts as the first
        // two bytes of the label, "Maladie" giving "Ma"; a shorter label is taken whole.
        R r = Courant();
        r.Code.Affecter(t.substr(0, 2));
        r.Couleur = kCouleurNouveauMotif;
        Modifier(r);
        return true;
    }
};

using OpsAbsence = OperationsMotifs<MotifAbsence, MotifAbsenceCourant, MotifAbsenceModifier, MotifAbsenceCreer>;
using OpsRetard = OperationsMotifs<MotifRetard, MotifRetardCourant, MotifRetardModifier, MotifRetardCreer>;

const TableMotifs kMotifsAbsence{
    [] { return &UniteMotifsAbsence(); }, OpsAbsence::Libelle, OpsAbsence::CreerMotif, OpsAbsence::Renommer,
    // a reason the program's own absences still name would leave them pointing nowhere
    [] { return AbsencesFormatGEPCompterMotifAbsence() > 0 || MotifAbsenceCourantEstUtilise(); }, MotifAbsenceSupprimer,
    "EcnMotifDAbsenceMotifAbsence"};
const TableMotifs kMotifsRetard{
    [] { return &UniteMotifsRetard(); }, OpsRetard::Libelle, OpsRetard::CreerMotif, OpsRetard::Renommer,
    [] { return AbsencesFormatGEPCompterMotifRetard() > 0 || MotifRetardCourantEstUtilise(); }, MotifRetardSupprimer,
    "EcnMotifDAbsenceMotifRetard"};

// Opens the editable list of reasons and returns true with the table left on the chosen one. False
// means no table, a cancelled list, no selection or a row that can't be found. The delete callback
// keeps t by reference, which holds because both callers pass a constant that lives as long as the
// program.
bool ChoisirMotif(const TableMotifs& t, uint32_t* motif) {
    TUniteTable* u = t.unite();
    if (!u || !u->Table()) return false;
    EditeurListeSelection e{
        t.unite, 28, false, t.libelle, t.creer, t.renommer, "TvlConstNomDejaDansListe",
        [&t](TVyxCustomList* l) {
            TUniteTable* un = t.unite();
            if (l->NombreLignesSelectionnees() == 0 ||
                !StockageAllerALaPosition(un->Table(), kIndexLibelleMotifs, uint32_t(l->LigneSelectionnee(1))))
                return;
            // A reason in use is left in place, without a message from here. The test reads the
            // current record, hence the move just before it.
            if (t.utilise()) return;
            t.supprimer();
            // Positions shift after a deletion, so the old selected number could now designate the
            // next reason.
            l->ViderSelection();
        }};
    e.index = kIndexLibelleMotifs;
    e.regroupements = true;
    if (!OuvrirEditeurListeSelection(e, t.titre, "TvlConstLibelle", 200, {100, 100}, 0)) return false;
    TVyxSortedStringList* l = FicheListeSelection ? FicheListeSelection->ListeSelection : nullptr;
    if (!l || l->NombreLignesSelectionnees() == 0 ||
        !StockageAllerALaPosition(u->Table(), kIndexLibelleMotifs, uint32_t(l->LigneSelectionnee(1))))
        return false;
    // Converts the list position into the record number, which is what callers keep: the third
    // label in order may well be record 12.
    if (motif) *motif = StockageNumeroRecordCourant(u->Table());
    return true;
}

} // namespace

// The pointer may be null when the caller only needs the table positioned on the reason.
bool ChoisirMotifAbsence(uint32_t* motif) { return ChoisirMotif(kMotifsAbsence, motif); }
bool ChoisirMotifRetard(uint32_t* motif) { return ChoisirMotif(kMotifsRetard, motif); }

// ---------------------------------------------------------------- the sequence chooser

namespace {

// The 1-based rank of the chosen sequence, written by the list's callbacks and read by
// ChoisirSequence once the list closes.
uint32_t positionSequence = 1;
bool sequenceRetard = false;

TTableStockage* T_Sequences() { return UniteSequencesAbsence().Table(); }

// Cuts the seconds rather than rounding them: 08:30:59 shows as 08:30.
std::string Heure(double t) { return FormaterDateHeure("hh:nn:ss", t).substr(0, 5); }

// Sets up the selection window for sequences. It is passed as a callback to OuvrirListeSelection
// and uses FicheListeSelection unchecked, so that window must exist when it runs.
void RemplirSequences() {
    TFicheListeSelection* f = FicheListeSelection;
    TVyxSortedStringList* l = f->ListeSelection;
    l->SupprimerColonnes();
    f->ModeCoche = 0;
    l->Liste->SetVyxOptions(0);
    // Captured by copy in the header's drawing function, which runs after this local is gone.
    const std::string titre = TraduireCle("TvlConstLibelle");
    l->AjouterColonne(
        "1", sequenceRetard ? 150 : 215,
        [titre](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
            TCanvas& k = liste->Canvas();
            k.Font.SetColor(clBlack);
            k.Font.SetStyle(fsBold);
            DessinerTexteCellule(k, r, 2, 0, titre, DT_LEFT | DT_VCENTER);
        },
        nullptr,
        [](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
            TCanvas& k = liste->Canvas();
            const bool choisie = etat & gdSelected;
            k.Brush.Color = choisie ? clNavy : clWhite;
            k.Font.SetColor(choisie ? clWhite : clBlack);
            k.FillRect(r);
            // Painting moves the table to the row drawn, so the guard is taken before the move.
            // The rank is row - FixedRows + 1: with one header row, grid row 3 is sequence 3.
            TPositionSauvee garde(T_Sequences());
            if (!StockageAllerALaPosition(T_Sequences(), kIndexOrdreSequences, uint32_t(row - liste->FixedRows() + 1))) return;
            const SequenceAbsence& s = SequenceAbsenceCourante();
            DessinerTexteCellule(k, r, 2, 0, s.Code.Texte(), DT_LEFT | DT_VCENTER);
            TRect heures = r;
            // Eight wide letters' width is kept for the code, so the hours line up from row to row
            // whatever each code's length.
            heures.Left = r.Left + k.TextWidth("WWWWWWWW");
            DessinerTexteCellule(k, heures, 0, 0, TexteHeuresSequence(s.HeureDebut, s.HeureFin, sequenceRetard), DT_LEFT | DT_VCENTER);
        },
        [](TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
            continuer = false;
            liste->ViderSelection();
            liste->SelectionnerLigne(row - liste->FixedRows() + 1);
            // This path closes the window itself with mrOk, so the rank is recorded here as well
            // as in ProcSelection.
            positionSequence = uint32_t(row - liste->FixedRows() + 1);
            if (FicheListeSelection) FicheListeSelection->SetModalResult(mrOk);
        },
        "");
    // The first-row and next-row callbacks must walk the same index as the painting, so that both
    // see the sequences in one order.
    f->ProcAccederAuPremier = [](TVyxCustomList* l, TListCoord c) {
        return StockageAllerALaPosition(T_Sequences(), kIndexOrdreSequences, uint32_t(c.Y - l->FixedRows() + 1));
    };
    f->ProcAvancer = [](TVyxCustomList*, TListCoord) { return StockageAllerAuSuivant(T_Sequences(), kIndexOrdreSequences); };
    f->ProcSelection = [](TVyxCustomList* l) {
        if (l->NombreLignesSelectionnees() == 0) return false;
        positionSequence = uint32_t(l->LigneSelectionnee(1));
        return true;
    };
    f->ProcSauverPointeurs = [] { UniteSequencesAbsence().SauverPosition(); };
    f->ProcRestaurerPointeurs = [] { UniteSequencesAbsence().RestaurerPosition(); };
    f->NombreLignes = int32_t(UniteSequencesAbsence().Compter());
    l->ViderSelection();
    // The row count is set before the selection, so that the row to select exists.
    l->DefinirNombreLignes(f->NombreLignes, 2, 0);
    l->SelectionnerLigne(int(positionSequence));
}

} // namespace

// A lateness has a single time, so fin is ignored: 08:30 alone, against both hours with the
// translated link word between them for an absence.
std::string TexteHeuresSequence(double debut, double fin, bool retard) {
    if (retard) return Heure(debut);
    return Heure(debut) + "  " + TraduireCle("EcnSequenceA") + "  " + Heure(fin);
}

// Returns true only when a sequence was validated. The hours are written only then, and either
// pointer may be null. With no table or no sequence it returns false without opening the list.
bool ChoisirSequence(int genre, double* debut, double* fin) {
    if (!T_Sequences() || UniteSequencesAbsence().Compter() == 0) return false;
    // always the first, whatever was chosen last time
    positionSequence = 1;
    sequenceRetard = genre == kSequenceRetard;
    const char* titre = genre == kSequenceDebutAbsence ? "EcnSequenceDebut" : genre == kSequenceFinAbsence ? "EcnSequenceFin" : "EcnSequenceRetard";
    const bool ok = OuvrirListeSelection({100, 100}, TraduireCle(titre), "", RemplirSequences, nullptr, 0) == mrOk;
    // Runs after a cancel too, so the table ends up on the sequence at positionSequence either
    // way. The hours below are read from that current record.
    if (!StockageAllerALaPosition(T_Sequences(), kIndexOrdreSequences, positionSequence)) return false;
    if (ok) {
        if (debut) *debut = SequenceAbsenceCourante().HeureDebut;
        if (fin) *fin = SequenceAbsenceCourante().HeureFin;
    }
    return ok;
}

// Puts the chooser's shared state back to its starting values; the duration window isn't touched
// here.
void FinaliserChoixMotifsSequences() {
    positionSequence = 1;
    sequenceRetard = false;
}

} // namespace tvl
