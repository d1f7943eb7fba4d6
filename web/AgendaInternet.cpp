/*
 * Docks a monthly grid of agenda events in a host widget and lets a user with write access create,
 * change or delete them through a modal dialog. Buttons and menu commands go through
 * SaisirAgendaInternet or SupprimerAgendaInternet to the grid, whose selected object number
 * decides what happens: zero means a new event, any other value an existing one. The dialog itself
 * writes no event; it stays alive after closing so that the grid can read its values, check for
 * room on the days and store them. Events that get no line in the grid are kept in a separate list
 * and reached through a mark in the day band. Modal loops run in the middle of these paths, so
 * objects used after one are tested again or copied beforehand.
 */
#include "web/AgendaInternet.h"

#include <QApplication>
#include <QDate>
#include <algorithm>
#include <cmath>
#include <optional>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "web/ListesCochesInternet.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/web/SelectionInternet.h"
#include "tables/web/TvlPublicationSurInternet.h"
#include "web/PeriodeMensuelle.h"
#include "web/SelectionCouleurWeb.h"
#include "web/SelectionInternetNiveau.h"
#include "web/VueNet.h"

namespace tvl {

// The docked screen holds the address of this pointer, and the form's destructor resets it to null
// if it still points to that form.
TFicheAffInternetAgenda* FicheAffInternetAgenda = nullptr;
// Points to the last event dialog, which stays allocated and hidden after an entry. The next call
// to SaisirEvenement, or FinaliserAgendaInternet, deletes it.
TFicheAffInternetSaisieEvenement* FicheAffInternetSaisieEvenement = nullptr;

namespace {

constexpr vcl::TColor kCouleurTitreAgenda = 0x0099CC;
constexpr vcl::TColor kCouleurNouvelEvenementAgenda = 0xCCFF33;
constexpr vcl::TColor kCouleurMarqueSansLigneAgenda = 0x0000C0;
constexpr int kHauteurTitreAgenda = 30, kHauteurBoutonsAgenda = 36;
// Height in pixels, from the top of a cell, within which a press counts as a click on the day band
// rather than on the day itself.
constexpr int kBandeJourAgenda = 16;
// Agenda publication tab of the parents' space.
constexpr uint32_t kEspaceParentsAgenda = 2, kOngletAgendaPublication = 9;
// Commands take a mask of tabs, so the tab number is turned into one bit: tab 3, for instance,
// would give 8.
constexpr uint32_t kBitOngletAgenda = 1u << kOngletInternet;

bool AfficheeAgendaInternet = false;

// Fills the first placeholder and no other, so nested calls fill successive ones: "from %s to %s"
// receives the start from the inner call and the end from the outer one. A text without a
// placeholder comes back unchanged.
std::string RemplacerAgenda(std::string texte, const std::string& valeur) {
    const size_t p = texte.find("%s");
    if (p != std::string::npos) texte.replace(p, 2, valeur);
    return texte;
}

// The grid and the dialog write for a user who manages the agenda in modification mode, never for a
// connected teacher.
bool GestionAgendaPermise() {
    return ModeAccesEnModification() && !AdministrationEcrans.DrapeauProfesseurConnecte() &&
           AdministrationEcrans.AutoriseSaisieAgendaHorsModeEnseignant(0);
}

// The floor drops any time of day, so that dates computed by adding whole days to this one also
// fall on whole days.
double PremiereDateAgenda() { return std::floor(LireCalendrier().PremierJour); }

// Pads to two digits: 7 gives "07" and 12 gives "12". The number is expected to be zero or more.
std::string DeuxChiffresAgenda(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Characters other than digits are skipped and an empty text gives 0, so this reads captions
// already checked and does not validate. ValeurHeureAgenda does the checking for typed text.
int LireDeuxChiffresAgenda(const std::string& s) {
    int n = 0;
    for (char c : s)
        if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
    return n;
}

// Times are stored as a fraction of a day of 1440 minutes: 9:30 is 570 minutes, thus 570 / 1440,
// about 0.3958.
double HeureAgenda(int heure, int minute) { return (heure * 60 + minute) / 1440.0; }

// Reverses HeureAgenda. Any whole days in the value are dropped first, so a full date and time
// works as well as a bare time.
void DecomposerHeureAgenda(double valeur, int& heure, int& minute) {
    const double fraction = valeur - std::floor(valeur);
    // Rounding absorbs floating point error, as truncation could turn 9:30 into 9:29. The modulo
    // handles a value within half a minute of midnight, which rounds to 1440 and must become 0:00
    // rather than 24:00.
    const int total = int(std::lround(fraction * 1440)) % 1440;
    heure = total / 60;
    minute = total % 60;
}

// Ties the form to the docking mechanism through callbacks. The grid lives from SurPoser to
// SurDetacher, while the form may outlast it, which is why the callbacks and commands test Tableau
// before using it.
TEcranAncre<TFicheAffInternetAgenda> ecranAgendaInternet = [] {
    using F = TFicheAffInternetAgenda;
    TEcranAncre<F> e(&FicheAffInternetAgenda, &AfficheeAgendaInternet);
    e.Panneaux = {&F::PanelAgenda};
    e.SuivreTailleHote = true;
    e.MasquerAuRetour = true;
    e.SurPoser = [](F& f, QWidget* hote, int32_t) {
        f.PanelAgenda->SetAlign(vcl::TAlign::alClient);
        // The host may be null, in which case the panel keeps the bounds it already has.
        if (hote) f.PanelAgenda->SetBounds(0, 0, hote->width(), hote->height());
        // The grid is rebuilt at each docking, so the access rights and the calendar's first day
        // are read afresh.
        f.CreerTableau();
        f.PanelAgenda->show();
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) { f.PanelAgendaPreResize(); };
    e.SurDetacher = [](F& f) { f.LibererTableau(); };
    e.SurRedimensionner = [](F& f, QWidget* hote) {
        if (hote) f.PanelAgenda->SetBounds(0, 0, hote->width(), hote->height());
        f.PanelAgendaPreResize();
    };
    // a change of the events, here or on another station, reads them again
    e.SurActualiser = [](F& f, int32_t) {
        if (f.Tableau) f.Tableau->Rafraichir();
    };
    e.TablesSuivies = {".IEV", ".IEC", ".IEG", ".IEP"};
    return e;
}();

} // namespace

// ---- Pure rules --------------------------------------------------------------------------------

bool ValeurHeureAgenda(const std::string& tape, int maximum, std::string& affichee) {
    // Accepts one or two digits up to the maximum and returns them padded: "7" gives "07", while
    // "24" with a maximum of 23 is refused. On refusal the output text is left untouched.
    if (tape.empty() || tape.size() > 2) return false;
    // The digits are checked before conversion because LireDeuxChiffresAgenda skips other
    // characters and would read "1a" as 1.
    for (char c : tape)
        if (c < '0' || c > '9') return false;
    const int n = LireDeuxChiffresAgenda(tape);
    if (n > maximum) return false;
    affichee = DeuxChiffresAgenda(n);
    return true;
}

// Keeps the end time from falling before the start time by moving the bound the user did not edit.
// With 9:00 to 17:00, setting the start to 18:00 gives 18:00 to 18:00, and setting the end to 8:00
// gives 8:00 to 8:00. Equal times are accepted.
void ControlerHeureAgenda(bool debutChange, int& heureDebut, int& minuteDebut, int& heureFin, int& minuteFin) {
    if (heureFin * 60 + minuteFin >= heureDebut * 60 + minuteDebut) return;
    if (debutChange) {
        heureFin = heureDebut;
        minuteFin = minuteDebut;
    } else {
        heureDebut = heureFin;
        minuteDebut = minuteFin;
    }
}

// Builds two parts: what was refused and for which period, then the reason with the day that
// blocks it. The period shows one date when both bounds fall on the same day, whatever their
// times, and two dates otherwise.
std::string MessageRefusEvenementAgenda(bool existant, double debut, double fin, const PlacementEvenementAgenda& p) {
    const std::string d = DateEnTexteCourt(debut), f = DateEnTexteCourt(fin);
    const std::string periode = std::floor(debut) != std::floor(fin)
                                    ? RemplacerAgenda(RemplacerAgenda(TraduireCle("EcnAffInternetAgendaPeriodeDuAu"), d), f)
                                    : RemplacerAgenda(TraduireCle("EcnAffInternetAgendaPeriodeLe"), d);
    const std::string premiere = RemplacerAgenda(
        TraduireCle(existant ? "EcnAffInternetAgendaModificationImpossible" : "EcnAffInternetAgendaCreationImpossible"), periode);
    // A full day and a day for which no line could be found are separate reasons; both texts
    // receive the blocking day.
    const char* raison = p.Pleine ? "EcnAffInternetAgendaJourneePleine" : "EcnAffInternetAgendaJourneeSansLigne";
    return premiere + "\n\r" + RemplacerAgenda(TraduireCle(raison), DateEnTexteCourt(p.JourBloquant));
}

// ---- The grid ----------------------------------------------------------------------------------

TTableauAgenda::TTableauAgenda(QWidget* parent, const ParametresTableauMensuel& p, TFicheAffInternetAgenda* fiche)
    : TTableauMensuel(parent, p), fiche_(fiche) {
    setObjectName("TableauAgenda");
}

// Rebuilds the whole content from the stored events. An event becomes one element for each day it
// covers, all carrying the same number and line, so the grid can treat them as one bar.
void TTableauAgenda::RemplirElements() {
    evenements_ = EvenementsAgendaParDateDebut();
    sansLigne_.clear();
    for (const LigneEvenementAgenda& ev : evenements_) {
        // One line is requested for the whole span, not day by day, because the bar must stay on
        // the same row from its first day to its last.
        const int ligne = AllouerLigne(ev.DateDebut, ev.DateFin);
        // Number of days after the first: an event from the 3rd to the 5th gives 2, hence three
        // elements in the loop below.
        const int n = int(std::floor(ev.DateFin) - std::floor(ev.DateDebut));
        if (ligne == 0 || n < 0) {
            sansLigne_.push_back(ev);
            continue;
        }
        for (int i = 0; i <= n; ++i) {
            ElementTableauMensuel e;
            e.objet = ev.Numero;
            e.titre = ev.Titre;
            e.texte = ev.Titre;
            // The element's own date moves forward by a day at each turn, while debut and fin keep
            // the bounds of the whole event.
            e.date = std::floor(ev.DateDebut) + i;
            e.debut = ev.DateDebut;
            e.fin = ev.DateFin;
            e.couleur = ev.Couleur;
            e.ligne = ligne;
            // The first and last days are flagged so that the ends of the bar can be told from its
            // middle; a one-day event has both flags.
            e.commenceIci = i == 0;
            e.finitIci = i == n;
            e.publie = ev.Publie;
            AjouterElement(e);
        }
    }
}

// Lists an event on one day rather than on all the days it covers, so that the count in the band
// does not repeat it across the month.
std::vector<LigneEvenementAgenda> TTableauAgenda::SansLigneDuJour(TDateTime jour) const {
    std::vector<LigneEvenementAgenda> r;
    const double premier = DateDeCellule(1, 1);
    for (const LigneEvenementAgenda& e : sansLigne_) {
        // An event that began before the first cell is attached to that cell, or it could not be
        // reached from this month. If the first cell is the 1st and the event runs from the 26th
        // before to the 3rd, it is listed on the 1st.
        const double marque = std::max(std::floor(e.DateDebut), premier);
        // The test on the end date drops events that were already over before the first cell.
        if (marque == std::floor(jour) && std::floor(e.DateFin) >= marque) r.push_back(e);
        else if (std::floor(e.DateFin) < std::floor(e.DateDebut) && std::floor(e.DateDebut) == std::floor(jour)) r.push_back(e);
    }
    return r;
}

// The pointer refers to an entry of evenements_ and stops being valid when RemplirElements
// replaces that vector. Copy what is needed before opening a dialog or refreshing. An unknown
// number gives null.
const LigneEvenementAgenda* TTableauAgenda::EvenementDe(uint32_t numero) const {
    for (const LigneEvenementAgenda& e : evenements_)
        if (e.Numero == numero) return &e;
    return nullptr;
}

// Writes a mark such as "+2" when two events of that day have no line, and nothing when there are
// none. It is the only visible trace of these events in the grid.
void TTableauAgenda::DessinerBandeJour(vcl::TCanvas& c, const vcl::TRect& bande, TDateTime date) {
    const size_t n = SansLigneDuJour(date).size();
    if (n == 0) return;
    const std::string marque = "+" + std::to_string(n);
    c.Font.SetStyle(vcl::fsBold);
    c.Font.SetSize(8);
    c.Font.SetColor(kCouleurMarqueSansLigneAgenda);
    c.TransparentText = true;
    const int largeur = c.TextWidth(marque);
    // The text is measured first so that it ends three pixels before the right edge whatever the
    // number of digits.
    c.TextOut(bande.Right - largeur - 3, bande.Top + 1, marque);
}

// Records whether the press fell in the day band. The flag is computed before the base class
// handles the press, so that anything the base class triggers reads the value for this press.
void TTableauAgenda::MouseDown(vcl::TMouseButton b, vcl::TShiftState s, int x, int y) {
    const TListCoord cellule = CelluleSousSouris(x, y);
    // Reset first, so that a press outside the day cells cannot leave the flag of an earlier press
    // in place.
    clicBande_ = false;
    if (cellule.X >= 1 && cellule.Y >= 1) {
        vcl::TRect r;
        RectangleCellule(cellule.X, cellule.Y, r);
        // Compares the distance from the top of the cell: with a cell starting at 100, a press at
        // 110 is in the band and one at 116 is not.
        clicBande_ = y - r.Top < kBandeJourAgenda;
    }
    TTableauMensuel::MouseDown(b, s, x, y);
}

// Opens the list of events without a line when the band was pressed, no event is selected and the
// day has some; in the other cases it goes to the normal entry. Both paths clear the flag, so one
// press counts once.
void TTableauAgenda::SaisirElement() {
    const TDateTime jour = DateSelectionnee();
    if (clicBande_ && ObjetSelectionne() == 0 && !SansLigneDuJour(jour).empty()) {
        clicBande_ = false;
        ListerSansLigne(jour);
        return;
    }
    clicBande_ = false;
    SaisirEtEnregistrer();
}

// Runs a whole entry: refuses a full day, shows the dialog, checks that the dates fit, writes,
// then reports any refusal. The selected number is read once at the start and decides between
// creation and change throughout.
void TTableauAgenda::SaisirEtEnregistrer() {
    const TDateTime jour = DateSelectionnee();
    const uint32_t choisi = ObjetSelectionne();
    // A new event needs a free line, so a full day is refused before the user types anything. An
    // existing event is still opened, since it may be moved elsewhere or changed in place.
    if (choisi == 0 && JourComplet(jour)) {
        AfficherMessage(true,
                        RemplacerAgenda(TraduireCle("EcnAffInternetAgendaCreationImpossible"),
                                        RemplacerAgenda(TraduireCle("EcnAffInternetAgendaPeriodeLe"), DateEnTexteCourt(jour))) +
                            "\n\r" + TraduireCle("EcnAffInternetAgendaJourComplet"),
                        "", gmSimple, mbOK);
        return;
    }
    const int32_t resultat = SaisirEvenement(choisi, jour);
    // SaisirEvenement leaves the dialog allocated after closing it, and the entered values are
    // read from it here.
    TFicheAffInternetSaisieEvenement* dialogue = FicheAffInternetSaisieEvenement;
    if (resultat == vcl::mrOk && dialogue) {
        const SaisieEvenementAgenda s = dialogue->Valeurs();
        // The identifier read when the dialog opened goes along with the number, so that the write
        // concerns the event the user actually saw.
        const uint32_t ident = dialogue->IdentEvenement;
        TDateTime bloquant = 0;
        PlacementEvenementAgenda placement;
        // The end date comes before the start date in this call. The day that prevents the
        // placement comes back through the first argument and ends up in the message.
        if (!PeutDeplacer(bloquant, s.DateFin, s.DateDebut)) {
            placement.Possible = false;
            placement.JourBloquant = bloquant;
            placement.Pleine = true;
            // Nothing is written for the event when the days have no room; this is the same call
            // as after a cancelled dialog.
            SelectionInternetAppliquer(0);
        } else {
            const ResultatEvenementAgenda r = EnregistrerEvenementAgenda(choisi, ident, s);
            if (r.Etat == EcritureEvenementAgenda::Refusee) placement = r.Placement;
            // The event went away while the dialog was open. The selection is cleared because its
            // number no longer refers to anything.
            if (r.Etat == EcritureEvenementAgenda::Disparu) {
                AfficherMessage(true, TraduireCle("EcnAffInternetAgendaSupprimeAutrePoste"), "", gmInformation, mbOK);
                DefinirObjetSelectionne(0);
            }
            // Selects the new event, so that the buttons then offer to modify or delete it rather
            // than create another.
            if (r.Etat == EcritureEvenementAgenda::Faite && choisi == 0) DefinirObjetSelectionne(r.Numero);
        }
        // Covers both kinds of refusal, the one found by the grid beforehand and the one returned
        // by the write.
        if (!placement.Possible)
            AfficherMessage(true, MessageRefusEvenementAgenda(choisi != 0, s.DateDebut, s.DateFin, placement), "", gmSimple, mbOK);
    } else {
        SelectionInternetAppliquer(0);
    }
    // The dialog is hidden and registered, not deleted. It is tested again because message boxes
    // may have run since it closed.
    if (FicheAffInternetSaisieEvenement) {
        FicheAffInternetSaisieEvenement->hide();
        InscrireFicheOuverte(FicheAffInternetSaisieEvenement, &FicheAffInternetSaisieEvenement);
    }
}

// The events stored without a line on that day: each can be opened (and moved to a day with room)
// or deleted from here, since the grid draws no bar to reach it by.
void TTableauAgenda::ListerSansLigne(TDateTime jour) {
    // A copy is taken because the list stays on screen during a modal loop, while the grid's own
    // vectors can be refilled.
    const std::vector<LigneEvenementAgenda> liste = SansLigneDuJour(jour);
    vcl::TForm d(nullptr);
    d.setObjectName("FicheAgendaSansLigne");
    d.SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    d.Position = vcl::TPosition::poScreenCenter;
    d.SetCaption(RemplacerAgenda(TraduireCle("EcnAffInternetAgendaSansLigneTitre"), DateEnTexteCourt(jour)));
    const int hauteurLigne = 30;
    const int lignes = int(liste.size());
    // Room for 50 pixels of explanation, 30 per event and 40 for the closing button: three events
    // give a height of 180.
    d.SetBounds(0, 0, 460, 50 + lignes * hauteurLigne + 40);
    vcl::TLabel* texte = vcl::Child<vcl::TLabel>(&d, "LabelSansLigne").Bounds(10, 8, 440, 36);
    texte->SetWordWrap(true);
    texte->SetCaption(TraduireCle("EcnAffInternetAgendaSansLigneExplication"));
    uint32_t numero = 0;
    bool supprimer = false;
    for (int i = 0; i < lignes; ++i) {
        const LigneEvenementAgenda& e = liste[size_t(i)];
        const int haut = 50 + i * hauteurLigne;
        const std::string periode = std::floor(e.DateDebut) == std::floor(e.DateFin)
                                        ? DateEnTexteCourt(e.DateDebut)
                                        : DateEnTexteCourt(e.DateDebut) + " - " + DateEnTexteCourt(e.DateFin);
        vcl::Child<vcl::TLabel>(&d, "LabelSansLigne" + std::to_string(i + 1)).Bounds(10, haut + 5, 250, 20).Caption(e.Titre + " (" + periode + ")");
        vcl::TButton* ouvrir = vcl::Child<vcl::TButton>(&d, "BoutonOuvrirSansLigne" + std::to_string(i + 1)).Bounds(270, haut, 85, 25);
        ouvrir->SetCaption(TraduireCle("EcnAffInternetAgendaBoutonModifier"));
        // The event number is captured by value, while the result variables are captured by
        // reference. Those locals and the form outlive the buttons' use, since the clicks occur
        // inside ShowModal below.
        ouvrir->OnClick = [&d, &numero, n = e.Numero](vcl::TObject*) {
            numero = n;
            d.SetModalResult(vcl::mrOk);
        };
        vcl::TButton* enlever = vcl::Child<vcl::TButton>(&d, "BoutonSupprimerSansLigne" + std::to_string(i + 1)).Bounds(362, haut, 85, 25);
        enlever->SetCaption(TraduireCle("EcnAffInternetAgendaBoutonSupprimer"));
        // Deleting requires write access, whereas opening does not: without that access the event
        // dialog comes up with its fields disabled.
        enlever->SetEnabled(GestionAgendaPermise());
        ouvrir->SetEnabled(true);
        enlever->OnClick = [&d, &numero, &supprimer, n = e.Numero](vcl::TObject*) {
            numero = n;
            supprimer = true;
            d.SetModalResult(vcl::mrOk);
        };
    }
    vcl::TButton* fermer = vcl::Child<vcl::TButton>(&d, "BoutonFermerSansLigne").Bounds(362, 50 + lignes * hauteurLigne + 6, 85, 25);
    fermer->SetCaption(TraduireCle("TvlConstAnnuler"));
    fermer->OnClick = [&d](vcl::TObject*) { d.SetModalResult(vcl::mrCancel); };
    // Closing the window without choosing an event leaves the number at 0 and ends here.
    if (d.ShowModal() != vcl::mrOk || numero == 0) return;
    // Both actions below read the selection of the grid rather than take a number, so it must be
    // set first.
    DefinirObjetSelectionne(numero);
    if (supprimer) {
        if (fiche_) fiche_->BoutonSupprimerClick();
        return;
    }
    // Goes straight to the entry, without the band test of SaisirElement. With an event selected,
    // the refusal of full days does not apply, which lets the user move it to a day with room.
    SaisirEtEnregistrer();
}

// Keeps creation and change exclusive: without a selected event only the creation button can be
// enabled, with one only the other two. The click handlers rely on this, as creating and modifying
// run the same code.
void TTableauAgenda::MettreAJourBoutons() {
    TFicheAffInternetAgenda* f = fiche_;
    // Does nothing while the grid has no form or the form has no buttons yet.
    if (!f || !f->BoutonCreer) return;
    // The modification mode is not tested here because FormCreate shows or hides the whole button
    // panel according to it.
    if (!AdministrationEcrans.DrapeauProfesseurConnecte() && AdministrationEcrans.AutoriseSaisieAgendaHorsModeEnseignant(0)) {
        for (vcl::TButton* b : {f->BoutonCreer, f->BoutonModifier, f->BoutonSupprimer}) b->show();
        const bool choisi = ObjetSelectionne() != 0;
        f->BoutonCreer->SetEnabled(!choisi && SelectionValide());
        f->BoutonModifier->SetEnabled(choisi);
        f->BoutonSupprimer->SetEnabled(choisi);
    } else {
        for (vcl::TButton* b : {f->BoutonCreer, f->BoutonModifier, f->BoutonSupprimer}) b->hide();
    }
}

// ---- The screen --------------------------------------------------------------------------------

TFicheAffInternetAgenda::TFicheAffInternetAgenda() : vcl::TForm(nullptr) { FormCreate(); }

TFicheAffInternetAgenda::~TFicheAffInternetAgenda() {
    LibererTableau();
    if (FicheAffInternetAgenda == this) FicheAffInternetAgenda = nullptr;
}

// Builds the controls once at a nominal size of 900 by 600; alignments, PlacerTitre and the grid's
// own resizing then adapt them to the host.
void TFicheAffInternetAgenda::FormCreate() {
    setObjectName("FicheAffInternetAgenda");
    SetBounds(0, 0, 900, 600);
    PanelAgenda = vcl::Child<TVyxPanel>(this, "PanelAgenda").Bounds(0, 0, 900, 600);
    PanelAgenda->SetBevelOuter(TBevelCut::bvNone);
    PanelAgenda->OnPreResize = [this](vcl::TObject*) { PanelAgendaPreResize(); };
    TitreInternetAgenda = vcl::Child<TVyxPanel>(PanelAgenda, "TitreInternetAgenda").Bounds(0, 0, 900, kHauteurTitreAgenda);
    TitreInternetAgenda->SetAlign(vcl::TAlign::alTop);
    TitreInternetAgenda->SetBevelOuter(TBevelCut::bvNone);
    TitreInternetAgenda->SetColor(kCouleurTitreAgenda);
    LabelTitre = vcl::Child<vcl::TLabel>(TitreInternetAgenda, "LabelTitre").Bounds(8, 7, 200, 16);
    LabelTitre->SetCaption(TraduireCle("EcnAffInternetAgendaTitre"));
    LabelTitre->Font().SetStyle(vcl::fsBold);
    LabelTitre->Font().SetColor(vcl::clWhite);
    LabelTitre->SetAutoSize(true);
    LabelNonPublie = vcl::Child<vcl::TLabel>(TitreInternetAgenda, "LabelNonPublie").Bounds(220, 7, 300, 16);
    LabelNonPublie->Font().SetStyle(vcl::fsBold);
    LabelNonPublie->Font().SetColor(vcl::clMaroon);
    LabelNonPublie->SetAutoSize(true);
    // The warning label stays in place with an empty caption when the agenda tab is published.
    LabelNonPublie->SetCaption(OngletEspacePublie(kEspaceParentsAgenda, kOngletAgendaPublication) ? std::string()
                                                                                                  : TraduireCle("EcnAffInternetAgendaNonPublie"));
    LabelPeriode = vcl::Child<vcl::TLabel>(TitreInternetAgenda, "LabelPeriode").Bounds(600, 7, 60, 16);
    LabelPeriode->SetCaption(TraduireCle("EcnAffInternetAgendaPeriode"));
    LabelPeriode->Font().SetStyle(vcl::fsBold);
    LabelPeriode->Font().SetColor(vcl::clWhite);
    LabelPeriode->SetAutoSize(true);
    PanelPeriode = vcl::Child<TVyxPanel>(TitreInternetAgenda, "PanelPeriode").Bounds(700, 4, 175, 21);
    PanelPeriode->SetBevelOuter(TBevelCut::bvNone);

    PanelBoutons = vcl::Child<TVyxPanel>(PanelAgenda, "PanelBoutons").Bounds(0, 600 - kHauteurBoutonsAgenda, 900, kHauteurBoutonsAgenda);
    PanelBoutons->SetAlign(vcl::TAlign::alBottom);
    PanelBoutons->SetBevelOuter(TBevelCut::bvNone);
    BoutonCreer = vcl::Child<vcl::TButton>(PanelBoutons, "BoutonCreer").Bounds(8, 6, 110, 25);
    BoutonCreer->SetCaption(TraduireCle("EcnAffInternetAgendaBoutonCreer"));
    BoutonCreer->OnClick = [this](vcl::TObject*) { BoutonCreerClick(); };
    BoutonModifier = vcl::Child<vcl::TButton>(PanelBoutons, "BoutonModifier").Bounds(126, 6, 110, 25);
    BoutonModifier->SetCaption(TraduireCle("EcnAffInternetAgendaBoutonModifier"));
    BoutonModifier->OnClick = [this](vcl::TObject*) { BoutonModifierClick(); };
    BoutonSupprimer = vcl::Child<vcl::TButton>(PanelBoutons, "BoutonSupprimer").Bounds(244, 6, 110, 25);
    BoutonSupprimer->SetCaption(TraduireCle("EcnAffInternetAgendaBoutonSupprimer"));
    BoutonSupprimer->OnClick = [this](vcl::TObject*) { BoutonSupprimerClick(); };
    // Read once when the form is created, unlike the state of the buttons inside the panel, which
    // MettreAJourBoutons sets.
    PanelBoutons->SetVisible(ModeAccesEnModification());
    // Stays hidden until SurPoser has placed the panel in its host and built the grid.
    PanelAgenda->hide();
}

// Creates the grid and the period chooser together, since the chooser drives the month shown by
// the grid. Any earlier pair is released first, so repeated calls do not pile up widgets.
void TFicheAffInternetAgenda::CreerTableau() {
    LibererTableau();
    ParametresTableauMensuel p;
    p.editable = GestionAgendaPermise();
    p.avecDejeuner = true;
    p.avecDiner = false;
    p.lignesParJour = kLignesParJourAgenda;
    p.modeListe = true;
    p.avecCoches = false;
    p.premiereDate = PremiereDateAgenda();
    // Adding 363 to the first day covers 364 days counting both ends, which is 52 full weeks.
    p.derniereDate = p.premiereDate + 363;
    p.joursAffiches = kTousJoursTableauMensuel;
    p.joursDejeuner = p.joursDiner = kTousJoursTableauMensuel;
    // The grid is created before the chooser because the chooser's callback addresses it; the null
    // test in the callback covers the time when the grid no longer exists.
    Tableau = new TTableauAgenda(PanelAgenda, p, this);
    Periode = new TFichePeriodeMensuelle(this, PanelPeriode, nullptr, p.premiereDate, p.derniereDate, 0, 0, 0,
                                         [this](int annee, int mois, int semaine) {
                                             if (Tableau) Tableau->ChangerDeMois(annee, mois, semaine);
                                         });
    // The starting month comes from the chooser, so that both agree from the outset. The month and
    // the width are set before the refresh that loads the events.
    Tableau->ChangerDeMois(Periode->AnneeChoisie(), Periode->MoisChoisi(), 0);
    Tableau->Redimensionner(PanelAgenda->Width());
    Tableau->Rafraichir();
    Tableau->show();
}

// The chooser goes first because its callback refers to the grid. Both members are guarded
// pointers that become null when their object is destroyed, so a second call deletes nothing.
void TFicheAffInternetAgenda::LibererTableau() {
    delete Periode.data();
    delete Tableau.data();
}

// Lays out the title bar from its right edge: the chooser 8 pixels from the border, then its label
// 6 pixels before it. At a width of 900 the chooser, 175 wide, starts at 717. On a narrow bar the
// positions stop at 0.
void TFicheAffInternetAgenda::PlacerTitre() {
    const int w = TitreInternetAgenda->Width();
    PanelPeriode->SetLeft(std::max(0, w - PanelPeriode->Width() - 8));
    LabelPeriode->SetLeft(std::max(0, PanelPeriode->Left() - LabelPeriode->Width() - 6));
    LabelNonPublie->SetLeft(LabelTitre->Left() + LabelTitre->Width() + 16);
}

void TFicheAffInternetAgenda::PanelAgendaPreResize() {
    PlacerTitre();
    if (Tableau) Tableau->Redimensionner(PanelAgenda->Width());
}

// Creating and modifying share one path; the selection in the grid tells them apart, and the
// enabled buttons follow that selection.
void TFicheAffInternetAgenda::BoutonCreerClick() { SaisirAgendaInternet(); }
void TFicheAffInternetAgenda::BoutonModifierClick() { SaisirAgendaInternet(); }

// Checks the selection and the right to write again, because the menu command and the list of
// events without a line also arrive here without a click on the button.
void TFicheAffInternetAgenda::BoutonSupprimerClick() {
    if (!Tableau || Tableau->ObjetSelectionne() == 0 || !GestionAgendaPermise()) return;
    const uint32_t numero = Tableau->ObjetSelectionne();
    const LigneEvenementAgenda* e = Tableau->EvenementDe(numero);
    // The identifier is copied before the confirmation, since the modal loop may refresh the grid
    // and invalidate the pointer. It is 0 when the event is not among those loaded.
    const uint32_t ident = e ? e->Ident : 0;
    if (AfficherMessage(true, TraduireCle("EcnAffInternetAgendaConfirmatinSuppresion"), "", gmConfirmation, mbOui | mbNon, this) != vcl::mrYes)
        return;
    // A failed deletion is reported as an event already removed on another station. The code then
    // continues, so the grid is reloaded in both cases.
    if (!SupprimerEvenementAgenda(numero, ident))
        AfficherMessage(true, TraduireCle("EcnAffInternetAgendaSupprimeAutrePoste"), "", gmInformation, mbOK, this);
    // The message boxes process other events, during which the screen may have been undocked and
    // the grid destroyed.
    if (!Tableau) return;
    Tableau->DefinirObjetSelectionne(0);
    Tableau->Rafraichir();
}

// ---- The event dialog --------------------------------------------------------------------------

TFicheAffInternetSaisieEvenement::TFicheAffInternetSaisieEvenement() : vcl::TForm(nullptr) {
    setObjectName("FicheAffInternetSaisieEvenement");
    SetBorderStyle(vcl::TFormBorderStyle::bsSingle);
    Position = vcl::TPosition::poScreenCenter;
    SetBounds(0, 0, 470, 420);
    PanelSaisieMenu = vcl::Child<TVyxPanel>(this, "PanelSaisieMenu").Bounds(0, 0, 470, 420);
    PanelSaisieMenu->SetBevelOuter(TBevelCut::bvNone);
    TVyxPanel* p = PanelSaisieMenu;
    // Shorthand for the translated labels of the dialog.
    const auto libelle = [p](const char* nom, const char* cle, int x, int y, int w) {
        vcl::TLabel* l = vcl::Child<vcl::TLabel>(p, nom).Bounds(x, y, w, 16);
        l->SetCaption(TraduireCle(cle));
        return l;
    };
    // The entry fields are panels, not edit controls: they display a value, and a click opens an
    // entry zone over them.
    const auto champ = [p](const char* nom, int x, int y, int w, int h) {
        TVyxPanel* c = vcl::Child<TVyxPanel>(p, nom).Bounds(x, y, w, h);
        c->SetBevelOuter(TBevelCut::bvLowered);
        c->SetColor(vcl::clWhite);
        c->SetDisabledColor(vcl::clNone);
        return c;
    };
    libelle("LabelTitreEvenement", "EcnAffInternetSaisieEvenementTitre", 10, 14, 90);
    EditTitre = champ("EditTitre", 110, 10, 200, 22);
    EditTitre->SetAlignment(vcl::TAlignment::taLeftJustify);
    EditTitre->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) { EditTitreMouseUp(); };

    libelle("LabelDateDebut", "EcnAffInternetSaisieEvenementDu", 10, 46, 90);
    SaisieDateDebut = vcl::Child<vcl::TDateTimePicker>(p, "SaisieDateDebut").Bounds(110, 42, 110, 22);
    libelle("LabelDateFin", "EcnAffInternetSaisieEvenementAu", 240, 46, 30);
    SaisieDateFin = vcl::Child<vcl::TDateTimePicker>(p, "SaisieDateFin").Bounds(275, 42, 110, 22);
    // These signals also fire when the code sets a date, so the two handlers run while
    // SaisirEvenement fills the pickers.
    QObject::connect(SaisieDateDebut, &QDateEdit::dateChanged, this, [this] { SaisieDateDebutChange(); });
    QObject::connect(SaisieDateFin, &QDateEdit::dateChanged, this, [this] { SaisieDateFinChange(); });

    libelle("LabelHoraire", "EcnAffInternetSaisieEvenementDe", 10, 78, 90);
    EditDebutHeure = champ("EditDebutHeure", 110, 74, 26, 22);
    libelle("LabelDebutH", "EcnAffInternetSaisieEvenementH", 138, 78, 10);
    EditDebutMinute = champ("EditDebutMinute", 150, 74, 26, 22);
    libelle("LabelHoraireA", "EcnAffInternetSaisieEvenementA", 190, 78, 20);
    EditFinHeure = champ("EditFinHeure", 215, 74, 26, 22);
    libelle("LabelFinH", "EcnAffInternetSaisieEvenementH", 243, 78, 10);
    EditFinMinute = champ("EditFinMinute", 255, 74, 26, 22);
    EditDebutHeure->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) { EditDebutHeureMouseUp(); };
    EditDebutMinute->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) { EditDebutMinuteMouseUp(); };
    EditFinHeure->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) { EditFinHeureMouseUp(); };
    EditFinMinute->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) { EditFinMinuteMouseUp(); };
    CheckBoxSansHoraire = vcl::Child<vcl::TCheckBox>(p, "CheckBoxSansHoraire").Bounds(300, 76, 150, 20);
    CheckBoxSansHoraire->SetCaption(TraduireCle("EcnAffInternetSaisieEvenementSansHoraire"));
    // The clicked signal is not emitted when the code ticks the box, so SaisirEvenement calls the
    // handler itself after setting the state.
    QObject::connect(CheckBoxSansHoraire, &QCheckBox::clicked, this, [this] { CheckBoxSansHoraireClick(); });

    libelle("LabelCouleur", "EcnAffInternetSaisieEvenementCouleur", 10, 110, 90);
    PanelCouleur = champ("PanelCouleur", 110, 106, 60, 22);
    PanelCouleur->OnClick = [this](vcl::TObject*) { PanelCouleurClick(); };

    libelle("LabelCommentaire", "EcnAffInternetSaisieEvenementCommentaire", 10, 140, 120);
    PanelMemo = champ("PanelMemo", 10, 158, 450, 80);
    EditCommentaire = vcl::Child<vcl::TLabel>(PanelMemo, "EditCommentaire").Bounds(4, 4, 442, 72);
    EditCommentaire->SetWordWrap(true);
    EditCommentaire->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) { EditCommentaireMouseUp(); };
    // The label covers nearly all of the panel, so both take the click; otherwise the border
    // around the text would not respond.
    PanelMemo->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) { EditCommentaireMouseUp(); };

    PanelPublicConcerne = vcl::Child<TVyxPanel>(p, "PanelPublicConcerne").Bounds(10, 246, 450, 80);
    PanelPublicConcerne->SetBevelOuter(TBevelCut::bvLowered);
    vcl::Child<vcl::TLabel>(PanelPublicConcerne, "LabelPublicConcerne").Bounds(6, 4, 200, 16).Caption(TraduireCle("EcnAffInternetSaisieEvenementPublic"));
    ButtonClasse = vcl::Child<vcl::TButton>(PanelPublicConcerne, "ButtonClasse").Bounds(6, 24, 26, 22);
    ButtonClasse->SetCaption("...");
    ButtonClasse->OnClick = [this](vcl::TObject*) { ButtonClasseClick(); };
    PanelClasseGroupe = vcl::Child<TVyxPanel>(PanelPublicConcerne, "PanelClasseGroupe").Bounds(38, 24, 404, 22);
    PanelClasseGroupe->SetBevelOuter(TBevelCut::bvNone);
    PanelClasseGroupe->SetAlignment(vcl::TAlignment::taLeftJustify);
    LabelClasses = vcl::Child<vcl::TLabel>(PanelClasseGroupe, "LabelClasses").Bounds(0, 3, 50, 16);
    LabelClasses->SetAutoSize(true);
    LabelClasses->SetCaption(TraduireCle("EcnAffInternetSaisieEvenementClasses"));
    LabelClassesSelectionnees = vcl::Child<vcl::TLabel>(PanelClasseGroupe, "LabelClassesSelectionnees").Bounds(0, 3, 50, 16);
    LabelClassesSelectionnees->SetAutoSize(true);
    LabelGroupes = vcl::Child<vcl::TLabel>(PanelClasseGroupe, "LabelGroupes").Bounds(0, 3, 50, 16);
    LabelGroupes->SetAutoSize(true);
    LabelGroupes->SetCaption(TraduireCle("EcnAffInternetSaisieEvenementGroupes"));
    LabelGroupesSelectionnes = vcl::Child<vcl::TLabel>(PanelClasseGroupe, "LabelGroupesSelectionnes").Bounds(0, 3, 50, 16);
    LabelGroupesSelectionnes->SetAutoSize(true);
    ButtonProfesseur = vcl::Child<vcl::TButton>(PanelPublicConcerne, "ButtonProfesseur").Bounds(6, 52, 26, 22);
    ButtonProfesseur->SetCaption("...");
    ButtonProfesseur->OnClick = [this](vcl::TObject*) { ButtonProfesseurClick(); };
    PanelProfesseur = vcl::Child<TVyxPanel>(PanelPublicConcerne, "PanelProfesseur").Bounds(38, 52, 404, 22);
    PanelProfesseur->SetBevelOuter(TBevelCut::bvNone);
    PanelProfesseur->SetAlignment(vcl::TAlignment::taLeftJustify);
    LabelProfesseurs = vcl::Child<vcl::TLabel>(PanelProfesseur, "LabelProfesseurs").Bounds(0, 3, 70, 16);
    LabelProfesseurs->SetAutoSize(true);
    LabelProfesseurs->SetCaption(TraduireCle("EcnAffInternetSaisieEvenementProfesseurs"));
    LabelProfesseursSelectionnees = vcl::Child<vcl::TLabel>(PanelProfesseur, "LabelProfesseursSelectionnees").Bounds(0, 3, 50, 16);
    LabelProfesseursSelectionnees->SetAutoSize(true);

    CheckBoxPublie = vcl::Child<vcl::TCheckBox>(p, "CheckBoxPublie").Bounds(10, 340, 120, 20);
    CheckBoxPublie->SetCaption(TraduireCle("EcnAffInternetSaisieEvenementPublie"));
    // The toggled signal fires on any change of state, including one made by the code. Its handler
    // draws on the image button created just below, so the box must not change state before that
    // button exists.
    QObject::connect(CheckBoxPublie, &QCheckBox::toggled, this, [this] { CheckBoxPublieClick(); });
    BoutonImagePublication = vcl::Child<TVyxSpeedButton>(p, "BoutonImagePublication").Bounds(135, 338, 24, 24);

    ButtonValider = vcl::Child<vcl::TButton>(p, "ButtonValider").Bounds(270, 380, 90, 28);
    ButtonValider->OnClick = [this](vcl::TObject*) { ButtonValiderClick(); };
    ButtonAnnuler = vcl::Child<vcl::TButton>(p, "ButtonAnnuler").Bounds(370, 380, 90, 28);
    ButtonAnnuler->OnClick = [this](vcl::TObject*) { ButtonAnnulerClick(); };
}

TFicheAffInternetSaisieEvenement::~TFicheAffInternetSaisieEvenement() {
    // The test on this pointer lets code returning from a modal entry find out that the dialog has
    // been destroyed.
    if (FicheAffInternetSaisieEvenement == this) FicheAffInternetSaisieEvenement = nullptr;
}

// The leading space is a display margin only. Titre holds the real text and is the value that gets
// edited and saved.
void TFicheAffInternetSaisieEvenement::AfficherTitre() { EditTitre->SetCaption(" " + Titre); }

void TFicheAffInternetSaisieEvenement::AfficherCommentaire() { EditCommentaire->SetCaption(Commentaire); }

void TFicheAffInternetSaisieEvenement::AfficherGlyphe() {
    BoutonImagePublication->SetGlyph(CheckBoxPublie->Checked() ? ImageInfo : ImageInfoNonPub);
}

// The entry starts from Titre, without the display margin. A cancelled entry or an unchanged text
// returns early, so the base is marked as modified only for a real change.
void TFicheAffInternetSaisieEvenement::EditTitreMouseUp() {
    if (!Modifiable) return;
    std::string texte = Titre;
    TypeToucheDeValidation touche = tvAucune;
    if (!SaisirDansRectangle(EditTitre, TTypeDonnee::tdChaine, vcl::Rect(0, 0, EditTitre->Width(), EditTitre->Height()), 20, true, false,
                             false, TesterToucheEntree, touche, texte))
        return;
    if (texte.size() > 20) texte.resize(20);
    if (texte == Titre) return;
    Titre = texte;
    AfficherTitre();
    FichierBaseDonnees.MarquerBaseModifiee();
}

// Edits one hour or minute field in place. The result says whether the user left with a forward
// tab, which the hour fields use to move on to the minutes; it does not say whether the value was
// accepted.
bool TFicheAffInternetSaisieEvenement::SaisirHeure(TVyxPanel* panel, int maximum, bool debut) {
    if (!Modifiable || CheckBoxSansHoraire->Checked()) return false;
    std::string texte = panel->Caption();
    TypeToucheDeValidation touche = tvAucune;
    if (!SaisirDansRectangle(panel, TTypeDonnee::tdChaine, vcl::Rect(0, 0, panel->Width(), panel->Height()), 2, true, false, false,
                             TesterToucheEntreeOuTabulation, touche, texte))
        return false;
    std::string affichee;
    // A refused or identical value leaves the field as it was, without a message.
    if (ValeurHeureAgenda(texte, maximum, affichee) && affichee != panel->Caption()) {
        panel->SetCaption(affichee);
        // The caption must hold the new value before this call, because ControlerHeure reads the
        // four fields back from the screen.
        ControlerHeure(debut);
        FichierBaseDonnees.MarquerBaseModifiee();
    }
    return touche == tvTabulationAvant;
}

// Applies the order rule to the displayed times. All four captions are rewritten in two digits,
// though at most one pair changes value.
void TFicheAffInternetSaisieEvenement::ControlerHeure(bool debutChange) {
    int hd = LireDeuxChiffresAgenda(EditDebutHeure->Caption()), md = LireDeuxChiffresAgenda(EditDebutMinute->Caption());
    int hf = LireDeuxChiffresAgenda(EditFinHeure->Caption()), mf = LireDeuxChiffresAgenda(EditFinMinute->Caption());
    ControlerHeureAgenda(debutChange, hd, md, hf, mf);
    EditDebutHeure->SetCaption(DeuxChiffresAgenda(hd));
    EditDebutMinute->SetCaption(DeuxChiffresAgenda(md));
    EditFinHeure->SetCaption(DeuxChiffresAgenda(hf));
    EditFinMinute->SetCaption(DeuxChiffresAgenda(mf));
}

void TFicheAffInternetSaisieEvenement::EditDebutHeureMouseUp() {
    // A forward tab from the hour opens the minutes at once; any other way out ends the entry.
    if (SaisirHeure(EditDebutHeure, 23, true)) SaisirHeure(EditDebutMinute, 59, true);
}
void TFicheAffInternetSaisieEvenement::EditDebutMinuteMouseUp() { SaisirHeure(EditDebutMinute, 59, true); }
void TFicheAffInternetSaisieEvenement::EditFinHeureMouseUp() {
    if (SaisirHeure(EditFinHeure, 23, false)) SaisirHeure(EditFinMinute, 59, false);
}
void TFicheAffInternetSaisieEvenement::EditFinMinuteMouseUp() { SaisirHeure(EditFinMinute, 59, false); }

void TFicheAffInternetSaisieEvenement::EditCommentaireMouseUp() {
    if (!Modifiable) return;
    std::string texte = Commentaire;
    TypeToucheDeValidation touche = tvAucune;
    // Hidden during the entry so that the old text does not show behind the entry zone opened over
    // the same panel.
    EditCommentaire->hide();
    const bool ok = SaisirTexteDansRectangle(PanelMemo, vcl::Rect(2, 2, PanelMemo->Width() - 2, PanelMemo->Height() - 2), 255, false, true,
                                             TesterToucheTabulation, touche, texte, false);
    // The dialog may have been destroyed while the entry ran. The shared pointer is compared
    // before any member is touched, since even showing the label again would use freed memory.
    if (FicheAffInternetSaisieEvenement != this) return;
    EditCommentaire->show();
    if (!ok) return;
    if (texte.size() > 255) texte.resize(255);
    if (texte == Commentaire) return;
    Commentaire = texte;
    AfficherCommentaire();
    FichierBaseDonnees.MarquerBaseModifiee();
}

// Greys the four time fields without emptying them, so the times come back when the box is
// unticked. SaisirHeure refuses the entry itself while the box is ticked.
void TFicheAffInternetSaisieEvenement::CheckBoxSansHoraireClick() {
    const vcl::TColor fond = CheckBoxSansHoraire->Checked() ? vcl::clSilver : vcl::clWhite;
    for (TVyxPanel* panel : {EditDebutHeure, EditDebutMinute, EditFinHeure, EditFinMinute}) panel->SetColor(fond);
}

void TFicheAffInternetSaisieEvenement::PanelCouleurClick() {
    if (!Modifiable) return;
    PreparerCouleurWeb();
    // The current colour serves as the starting choice and is replaced on the panel only if the
    // user confirms.
    vcl::TColor couleur = PanelCouleur->Color();
    if (ChoisirCouleurWeb(couleur)) PanelCouleur->SetColor(couleur);
}

void TFicheAffInternetSaisieEvenement::ButtonValiderClick() { SetModalResult(vcl::mrOk); }
void TFicheAffInternetSaisieEvenement::ButtonAnnulerClick() { SetModalResult(vcl::mrCancel); }

// Pulls the end date along when the start passes it: with an end on the 10th, choosing the 12th as
// start sets both to the 12th. That change triggers the other handler, which finds the dates equal
// and stops, so the two do not call each other endlessly.
void TFicheAffInternetSaisieEvenement::SaisieDateDebutChange() {
    if (SaisieDateDebut->Date() > SaisieDateFin->Date()) SaisieDateFin->SetDate(SaisieDateDebut->Date());
}

void TFicheAffInternetSaisieEvenement::SaisieDateFinChange() {
    if (SaisieDateFin->Date() < SaisieDateDebut->Date()) SaisieDateDebut->SetDate(SaisieDateFin->Date());
}

void TFicheAffInternetSaisieEvenement::ButtonClasseClick() {
    SelectionInternetOuvrir(kElementEvenement, kChoixClassesGroupes, Evenement, TraduireCle("EcnAffInternetSaisieEvenementSelectionClasses"));
    sansCompte_ = false;
    // Redraws the counts, which come from the current selection if one exists, even though the
    // event has not been saved yet.
    AfficherPublic(false);
}

void TFicheAffInternetSaisieEvenement::ButtonProfesseurClick() {
    SelectionInternetOuvrir(kElementEvenement, kChoixProfesseurs, Evenement, TraduireCle("EcnAffInternetSaisieEvenementSelectionProfesseurs"));
    sansCompte_ = false;
    AfficherPublic(false);
}

void TFicheAffInternetSaisieEvenement::CheckBoxPublieClick() { AfficherGlyphe(); }

// Shows how many classes, groups and teachers are concerned, out of the totals. With sansCompte
// set, as for a new event, the counts stay at zero and nothing is looked up.
void TFicheAffInternetSaisieEvenement::AfficherPublic(bool sansCompte) {
    uint32_t classes = 0, groupes = 0, professeurs = 0;
    if (!sansCompte) {
        // A selection in progress takes precedence over what is stored for the event, so the user
        // sees the choices just made.
        if (SelectionInternetExiste()) {
            classes = SelectionInternetNombreClasses();
            groupes = SelectionInternetNombreGroupes();
            professeurs = SelectionInternetNombreProfesseurs();
        } else {
            const PublicEvenementAgenda p = PublicDeEvenementAgenda(Evenement);
            classes = p.Classes;
            groupes = p.Groupes;
            professeurs = p.Professeurs;
        }
    }
    const uint32_t groupesTable = GroupesNombreRecords();
    LabelClassesSelectionnees->SetCaption("(" + std::to_string(classes) + "/" + std::to_string(ClassesCompterNonHistoriques()) + ")");
    // One record of the group table is left out of the total: 13 records display as 12. The test
    // for an empty table prevents the unsigned subtraction from wrapping round to a huge number.
    LabelGroupesSelectionnes->SetCaption("(" + std::to_string(groupes) + "/" + std::to_string(groupesTable ? groupesTable - 1 : 0) + ")");
    LabelClasses->SetVisible(classes != 0);
    LabelClassesSelectionnees->SetVisible(classes != 0);
    LabelClasses->SetLeft(0);
    // Positions follow from left to right using the width of the label before, so the captions
    // must be set first for the automatic sizes to be right.
    LabelClassesSelectionnees->SetLeft(LabelClasses->Left() + LabelClasses->Width() + 5);
    LabelGroupes->SetVisible(groupes != 0);
    LabelGroupesSelectionnes->SetVisible(groupes != 0);
    // Without any class, the groups take the left edge instead of leaving a gap where the class
    // labels would be.
    LabelGroupes->SetLeft(classes != 0 ? LabelClassesSelectionnees->Left() + LabelClassesSelectionnees->Width() + 10 : 0);
    LabelGroupesSelectionnes->SetLeft(LabelGroupes->Left() + LabelGroupes->Width() + 5);
    // The panel's own caption appears in place of the labels, when neither a class nor a group is
    // chosen.
    PanelClasseGroupe->SetCaption(classes == 0 && groupes == 0 ? TraduireCle("EcnAffInternetSaisieEvenementAucuneClasse") : std::string());
    LabelProfesseursSelectionnees->SetCaption("(" + std::to_string(professeurs) + "/" + std::to_string(ProfesseursCompterNonHistoriques()) + ")");
    LabelProfesseurs->SetVisible(professeurs != 0);
    LabelProfesseursSelectionnees->SetVisible(professeurs != 0);
    LabelProfesseurs->SetLeft(0);
    LabelProfesseursSelectionnees->SetLeft(LabelProfesseurs->Left() + LabelProfesseurs->Width() + 5);
    PanelProfesseur->SetCaption(professeurs == 0 ? TraduireCle("EcnAffInternetSaisieEvenementAucunProfesseur") : std::string());
}

// Gathers the entered values without writing anything. Dates are reduced to whole days and times
// given separately as fractions of a day; the times are filled in even when SansHoraire is set.
// The event's number and identifier are not included, so the caller takes them elsewhere.
SaisieEvenementAgenda TFicheAffInternetSaisieEvenement::Valeurs() const {
    SaisieEvenementAgenda s;
    s.Titre = Titre;
    s.DateDebut = std::floor(SaisieDateDebut->Date());
    s.DateFin = std::floor(SaisieDateFin->Date());
    s.HeureDebut = HeureAgenda(LireDeuxChiffresAgenda(EditDebutHeure->Caption()), LireDeuxChiffresAgenda(EditDebutMinute->Caption()));
    s.HeureFin = HeureAgenda(LireDeuxChiffresAgenda(EditFinHeure->Caption()), LireDeuxChiffresAgenda(EditFinMinute->Caption()));
    s.SansHoraire = CheckBoxSansHoraire->Checked();
    s.Couleur = PanelCouleur->Color();
    s.Commentaire = Commentaire;
    s.Publie = CheckBoxPublie->Checked();
    return s;
}

// Prepares a new dialog, shows it and returns how it was closed. The dialog is left alive in
// FicheAffInternetSaisieEvenement for the caller, who reads the values and then hides it.
int32_t SaisirEvenement(uint32_t evenement, TDateTime date) {
    if (FicheAffInternetSaisieEvenement) {
        // The dialog of the previous entry is still allocated; it is removed from the register of
        // open forms before being deleted.
        DesinscrireFicheOuverte(FicheAffInternetSaisieEvenement);
        delete FicheAffInternetSaisieEvenement;
        FicheAffInternetSaisieEvenement = nullptr;
    }
    auto* f = new TFicheAffInternetSaisieEvenement();
    FicheAffInternetSaisieEvenement = f;
    f->ImageInfo = ImageSansBlancListesInternet("Info");
    f->ImageInfoNonPub = ImageSansBlancListesInternet("InfoNonPub");
    // An empty result opens the dialog as for a creation, with the default times and the date
    // received.
    const std::optional<LigneEvenementAgenda> e = LireEvenementAgenda(evenement);
    f->SetCaption(TraduireCle(e ? "EcnAffInternetSaisieEvenementCaptionModifier" : "EcnAffInternetSaisieEvenementCaption"));
    f->ButtonValider->SetCaption(TraduireCle("TvlConstValider"));
    f->ButtonAnnuler->SetCaption(TraduireCle("TvlConstAnnuler"));
    f->Modifiable = GestionAgendaPermise();
    // Without write access the children are disabled one by one, because disabling the main panel
    // would also disable the cancel button. Labels inside the three inner panels are skipped, as
    // they follow the state of their parent.
    for (QWidget* w : f->PanelSaisieMenu->findChildren<QWidget*>())
        if (w != f->ButtonAnnuler && w->parentWidget() != f->PanelClasseGroupe && w->parentWidget() != f->PanelProfesseur &&
            w->parentWidget() != f->PanelMemo)
            w->setEnabled(f->Modifiable || w == f->ButtonAnnuler);
    // an event stored beyond the school year (an older base) keeps its dates: the pickers would
    // otherwise move them to their bounds without a word
    double premiere = PremiereDateAgenda(), derniere = premiere + 364;
    if (e) {
        premiere = std::min(premiere, std::floor(e->DateDebut));
        derniere = std::max(derniere, std::floor(e->DateFin));
    }
    // The bounds are set before the dates, because a picker forces a date outside its bounds back
    // inside them.
    f->SaisieDateDebut->SetMinDate(premiere);
    f->SaisieDateDebut->SetMaxDate(derniere);
    f->SaisieDateFin->SetMinDate(premiere);
    f->SaisieDateFin->SetMaxDate(derniere);
    // A new event is offered from 9:00 to 17:00; for an existing one these values are overwritten
    // below.
    int hd = 9, md = 0, hf = 17, mf = 0;
    if (e) {
        f->Evenement = e->Numero;
        f->IdentEvenement = e->Ident;
        f->Titre = e->Titre;
        // Setting the start first may drag the end along through the change handler; the end set
        // just after then restores the stored value.
        f->SaisieDateDebut->SetDate(e->DateDebut);
        f->SaisieDateFin->SetDate(e->DateFin);
        DecomposerHeureAgenda(e->HeureDebut, hd, md);
        DecomposerHeureAgenda(e->HeureFin, hf, mf);
        f->CheckBoxSansHoraire->SetChecked(e->SansHoraire);
        f->PanelCouleur->SetColor(e->Couleur);
        f->Commentaire = e->Commentaire;
        f->CheckBoxPublie->SetChecked(e->Publie);
    } else {
        f->SaisieDateDebut->SetDate(std::floor(date));
        f->SaisieDateFin->SetDate(std::floor(date));
        f->CheckBoxSansHoraire->SetChecked(false);
        // A new event starts with the default colour and marked as published.
        f->PanelCouleur->SetColor(kCouleurNouvelEvenementAgenda);
        f->CheckBoxPublie->SetChecked(true);
    }
    f->EditDebutHeure->SetCaption(DeuxChiffresAgenda(hd));
    f->EditDebutMinute->SetCaption(DeuxChiffresAgenda(md));
    f->EditFinHeure->SetCaption(DeuxChiffresAgenda(hf));
    f->EditFinMinute->SetCaption(DeuxChiffresAgenda(mf));
    // Called by hand, since ticking the box from code does not run its click handler and the
    // fields would keep the wrong background.
    f->CheckBoxSansHoraireClick();
    f->AfficherTitre();
    f->AfficherCommentaire();
    // Needed even though the box has its own handler: setting a box to the state it already has
    // emits no signal, and the image would stay empty.
    f->AfficherGlyphe();
    f->AfficherPublic(!e);
    f->SetModalResult(vcl::mrNone);
    int32_t resultat = f->ShowModal();
    // Lets pending events run before the test below, so that a request to quit still in the queue
    // is taken into account.
    QApplication::processEvents();
    // Quitting the application counts as a cancellation, so the caller does not write a
    // half-finished entry.
    if (vcl::Application().Terminated()) resultat = vcl::mrCancel;
    return resultat;
}

// ---- Docking and commands ----------------------------------------------------------------------

void AfficherAgendaInternet(QWidget* hote) {
    // A screen already shown is withdrawn first, which allows it to be moved to another host.
    if (ecranAgendaInternet.Affichee()) ecranAgendaInternet.Retirer();
    ecranAgendaInternet.Afficher(hote);
}

void MasquerAgendaInternet() { ecranAgendaInternet.Retirer(); }

// Common entry point of the creation and modification buttons and menu commands. It does nothing
// when the screen is not shown or has no grid.
void SaisirAgendaInternet() {
    TFicheAffInternetAgenda* f = ecranAgendaInternet.FicheAffichee();
    if (!f || !f->Tableau) return;
    // The entry runs modal loops during which the grid may be destroyed; this guarded pointer then
    // becomes null and the refresh is skipped.
    QPointer<TTableauAgenda> t = f->Tableau;
    // a button or a menu command creates or modifies; only a double click on a band lists its events
    t->OublierClicBande();
    t->SaisirElement();
    // Refreshes after a cancelled entry too, which also picks up changes made in the meantime.
    if (t) t->Rafraichir();
}

void SupprimerAgendaInternet() {
    if (TFicheAffInternetAgenda* f = ecranAgendaInternet.FicheAffichee()) f->BoutonSupprimerClick();
}

namespace {
// Makes a menu command follow the state of its button, so the rules stay in MettreAJourBoutons
// alone. The pointer to member selects which of the three buttons is examined.
bool BoutonAgendaActif(vcl::TButton* TFicheAffInternetAgenda::*bouton) {
    TFicheAffInternetAgenda* f = ecranAgendaInternet.FicheAffichee();
    // The displayed page is numbered one above its constant, hence the added 1. The test keeps the
    // commands inactive while another page is in front.
    if (!f || !f->Tableau || PageNetAffichee() != kPageNetAgenda + 1) return false;
    vcl::TButton* b = f->*bouton;
    // The panel is checked as well as the button, because outside modification mode it is the
    // panel that is hidden.
    return f->PanelBoutons->Visible() && b->Visible() && b->Enabled();
}
} // namespace

bool CreerAgendaInternetPossible() { return BoutonAgendaActif(&TFicheAffInternetAgenda::BoutonCreer); }
bool ModifierAgendaInternetPossible() { return BoutonAgendaActif(&TFicheAffInternetAgenda::BoutonModifier); }
bool SupprimerAgendaInternetPossible() { return BoutonAgendaActif(&TFicheAffInternetAgenda::BoutonSupprimer); }

// Attaches the screen to its page and adds the three menu commands. Creation and modification run
// the same function and differ by the test that enables them, so the menu offers whichever one
// suits the selection.
void InitialiserAgendaInternet() {
    InscrirePageNet(kPageNetAgenda, ecranAgendaInternet.Vue());
    TRegistreCoquille& r = RegistreCoquille();
    r.AjouterCommande({"CmdCreerEvenementAgenda", "EcnAffInternetAgendaCmdCreer", "MenuEdition", 30, 0, -1, kBitOngletAgenda,
                       [](int32_t) { SaisirAgendaInternet(); }, CreerAgendaInternetPossible});
    r.AjouterCommande({"CmdModifierEvenementAgenda", "EcnAffInternetAgendaCmdModifier", "MenuEdition", 31, 0, -1, kBitOngletAgenda,
                       [](int32_t) { SaisirAgendaInternet(); }, ModifierAgendaInternetPossible});
    r.AjouterCommande({"CmdSupprimerEvenementAgenda", "EcnAffInternetAgendaCmdSupprimer", "MenuEdition", 32, 0, -1, kBitOngletAgenda,
                       [](int32_t) { SupprimerAgendaInternet(); }, SupprimerAgendaInternetPossible});
}

// Undoes the setup, and also deletes the dialog that the last entry may have left hidden.
void FinaliserAgendaInternet() {
    if (FicheAffInternetSaisieEvenement) {
        DesinscrireFicheOuverte(FicheAffInternetSaisieEvenement);
        delete FicheAffInternetSaisieEvenement;
        FicheAffInternetSaisieEvenement = nullptr;
    }
    ecranAgendaInternet.Finaliser();
    // An empty view replaces the one registered at startup, so the page no longer leads to the
    // screen that has just been finalised.
    InscrirePageNet(kPageNetAgenda, TVueCoquille{});
}

} // namespace tvl
