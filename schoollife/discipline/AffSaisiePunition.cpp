// The punishments of the pupils selected in the docked pupil panel: one sorted list with a creation
// row, the request date and the reason changed in place, deletion, the entry window docked below for
// the selected punishments, the single pupil's contacts, guardians and photo.
#include "schoollife/discipline/AffSaisiePunition.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPainter>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/InfoFantomeListe.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/FicheSelection.h"
#include "dialogs/PanelEleves.h"
#include "foundation/DateHeure.h"
#include "marks/fiche/EcnAffichagePhoto.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnResponsablesEleve.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/discipline/CreationPunition.h"
#include "schoollife/discipline/FicheSaisiePunition.h"
#include "schoollife/discipline/LiensPagePunitions.h"
#include "schoollife/discipline/ImpFichesDiscipline.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "schoollife/discipline/ListesElevesDiscipline.h"
#include "schoollife/discipline/OutilsPunitions.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"

namespace tvl {

using namespace vcl;

namespace {

// DT_VCENTER takes effect only together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in
// a pupil's name or a reason as a plain character instead of an underline mark.
constexpr uint32_t kFormatAffSaisiePunition = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr TColor kGrisExclusionAffSaisiePunition = 0x00E1E1E1;

// The names are keys: the cell text, the hints, the in-place editing and the initial sort compare
// them as strings, so renaming one here means renaming it there too. Widths are read by size
// class: ColNomEleve is 40 wide in class 3 and 100 in class 4.
constexpr ColonneAffSaisieDiscipline kColonnesAffSaisiePunition[] = {
    {"ColNomEleve", 110, {40, 40, 40, 100, 100, 100, 100, 100, 100}, "EcnAffSaisiePunitionTitreEleve", nullptr, nullptr},
    {"ColDateDemandePunition", 76, {30, 30, 30, 65, 75, 75, 75, 75, 75}, "EcnAffSaisiePunitionTitreDate", nullptr, nullptr},
    {"ColGenrePunition", 80, {45, 45, 48, 78, 120, 120, 120, 120, 120}, "EcnAffSaisiePunitionTitreGenre",
     "EcnAffSaisiePunitionTitrePunition", nullptr},
    {"ColMotifPunition", 80, {45, 45, 48, 75, 120, 120, 120, 120, 120}, "EcnAffSaisiePunitionTitreMotif", nullptr, nullptr},
    {"ColEffectuee", 25, {15, 15, 15, 20, 20, 20, 20, 20, 20}, "EcnAffSaisiePunitionTitreEtat", nullptr, "EcnAffSaisiePunitionHintEtat"},
};

// The form keeps a reference to this descriptor, so it has to outlive the form. Designated
// initialisers must follow the order of the struct's fields, and a function left out would be a
// null pointer.
const DescripteurAffSaisieDiscipline kDescripteurAffSaisiePunition = {
    .NomFiche = "FicheAffSaisiePunition",
    .NomListe = "ListePunition",
    .Colonnes = kColonnesAffSaisiePunition,
    .LargeursPanneauEleves = {153, 153, 153, 145, 260, 260, 260, 260, 260},
    .EmplacementPhoto = 7,
    .OptionsSansSaisie = 0,
    .CleContacts = "EcnAffSaisiePunitionContacts",
    .CleResponsables = "EcnAffSaisiePunitionResponsables",
    .CleHintPhoto = "EcnAffSaisiePunitionHintPhoto",
    .CleTitreListeGrand = "EcnAffSaisiePunitionTitreListeGrand",
    .CleTitreListePetit = "EcnAffSaisiePunitionTitreListePetit",
    .CleNouvelle = "EcnAffSaisiePunitionNouvelle",
    .CleSelectionnerEleve = "EcnAffListePunitionSelectionnerEleve",
    .CleEvenementsDe = "EcnAffListePunitionPunitionDe",
    .CleElevesSelectionnes = "EcnAffListePunitionElevesSelectionnes",
    .DroitSaisie = [] { return AdministrationEcrans.AutoriseSaisiePunition(); },
    .Selectionnes = &PunitionsSelectionnees,
    .ConstruireLignes = ConstruireLignesPunitionsSelectionEleves,
    .TrierLignes = TrierLignesPunitions,
    .NombreLignes = LignesPunitionsNombre,
    .EvenementALaPosition = [](uint32_t p) {
        // Turns an absent row into 0, the value the descriptor defines for a position out of
        // range.
        const auto l = LignePunitionALaPosition(p);
        return l ? l->Punition : 0u;
    },
    .PositionDe = PositionLignePunition,
    .DesignerEleve = [](uint32_t eleve) {
        // Moves the store's current pupil; with no table open the call does nothing.
        if (TTableStockage* te = UniteEleves().Table()) StockageAllerAuRecord(te, eleve);
    },
    .DesignerEvenement = [](uint32_t punition) {
        if (UnitePunitions().Table()) StockageAllerAuRecord(UnitePunitions().Table(), punition);
    },
    .CreerPourEleves = CreerPunitionsElevesSelectionnes,
    .PanneauSaisie = PanneauSaisiePunition,
    .BoutonsPage = BoutonsPagePunitions,
};

// The other fields keep their defaults (not shown, no activation under way, choice 0), so the list
// starts sorted by request date. Start-up and shutdown both go through this function to get the
// same state.
EtatAffSaisieDiscipline EtatInitialAffSaisiePunition() { return {.ColonneTri = "ColDateDemandePunition"}; }

// This state and the form pointer below are defined before the docking object, which takes their
// addresses. The sort column and the class/group choice live here rather than in the form, so they
// survive its destruction.
EtatAffSaisieDiscipline etatAffSaisiePunition = EtatInitialAffSaisiePunition();
// The docking is given this pointer's address. Code that runs outside the form's own methods tests
// it for null before use.
TFicheAffSaisiePunition* ficheAffSaisiePunition = nullptr;
// The rows of this view, empty until they are made. The row functions work on whichever set was
// last passed to DesignerLignesPunitions, hence the calls that designate this one before using it.
LignesPunitionsEcran lignesAffSaisiePunition;

// Dropping the time of day makes today comparable with a stored date: 45000.75 becomes 45000, so a
// punishment planned for day 45000 is still planned that afternoon and not yet overdue.
double AujourdhuiAffSaisiePunition() { return std::trunc(AujourdhuiPeriodes ? AujourdhuiPeriodes() : double(Maintenant())); }

// The kind is capped at 4 before it is narrowed to eight bits; without the cap 257 would wrap to 1
// and take another kind's label.
std::string LibelleGenreAffSaisiePunition(uint32_t genre) {
    std::string t;
    PunitionDonnerLibelleGenre(uint8_t(std::min<uint32_t>(genre, 4)), true, t);
    return t;
}

// The order of the tests matters: an exclusion has no hint, a recorded state wins over the date,
// and only then does the date decide. With state 0 and a date of yesterday the hint says overdue;
// with today's date it says planned; with date 0 it says still to be planned.
std::string HintEtatAffSaisiePunition(const LignePunition& l) {
    if (l.Genre == kGenrePunitionExclusion) return {};
    if (l.Etat == 2) return TraduireCle("EcnAffListePunitionPunitionNonEffectuee");
    if (l.Etat == 1) return TraduireCle("EcnAffListePunitionPunitionEffectuee");
    if (l.DateExecution > 0)
        return TraduireCle(l.DateExecution < AujourdhuiAffSaisiePunition() ? "EcnAffListePunitionPunitionDateDepassee"
                                                                          : "EcnAffListePunitionPunitionProgrammee");
    return TraduireCle("EcnAffListePunitionPunitionAProgrammer");
}

// A request date of 0 means none and gives an empty cell rather than the calendar's day zero. The
// state column falls through to the empty text because it is drawn as a picture.
std::string TexteCelluleAffSaisiePunition(const LignePunition& l, const std::string& nom) {
    if (nom == "ColNomEleve") return l.NomEleve.Texte();
    if (nom == "ColDateDemandePunition") return l.DateDemande > 0 ? DateEnTexteCourt(TDateTime(l.DateDemande)) : std::string();
    if (nom == "ColGenrePunition") return l.LibelleNature.Texte();
    if (nom == "ColMotifPunition") return l.LibelleMotif.Texte();
    return {};
}

// The state pictures, drawn: a green tick, a red cross, a blue clock, an orange clock.
QImage DessinerEtatAffSaisiePunition(int genre) {
    QImage img(12, 12, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so it is cleared before drawing; what the strokes
    // don't cover lets the cell's background through.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (genre == 1) {
        p.setPen(QPen(QColor(0, 140, 0), 2));
        p.drawLine(2, 6, 5, 9);
        p.drawLine(5, 9, 10, 2);
    } else if (genre == 2) {
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.drawLine(2, 2, 10, 10);
        p.drawLine(10, 2, 2, 10);
    } else {
        const QColor couleur = genre == 3 ? QColor(0, 70, 200) : QColor(230, 110, 0);
        p.setPen(QPen(couleur, 1.5));
        p.drawEllipse(QRectF(1, 1, 10, 10));
        p.drawLine(6, 6, 6, 3);
        p.drawLine(6, 6, 8, 7);
    }
    return img;
}

// Has to run before the form is created, since FormCreate loads the pictures by these four names.
void InscrireImagesAffSaisiePunition() {
    const std::pair<const char*, int> images[] = {{"Real", 1}, {"NonReal", 2}, {"Prog", 3}, {"RE_NORE", 4}};
    // A drawn picture is registered only where no bitmap loads under that name, so an existing
    // resource takes precedence. The number is copied into the lambda because the loop variable is
    // gone when the picture is asked for.
    for (const auto& [nom, genre] : images)
        if (LoadResource(nom, TResourceType::Bitmap).isNull())
            RegisterResource(nom, TResourceType::Bitmap, [g = genre] { return DessinerEtatAffSaisiePunition(g); });
}

} // namespace

// Without a form the title is the one for a hidden pupil column; with a form it follows what the
// list currently shows.
std::string TitreColonneAffSaisiePunition(const std::string& nom) {
    return ficheAffSaisiePunition ? ficheAffSaisiePunition->TitreColonne(nom)
                                  : TitreColonneAffSaisieDiscipline(kDescripteurAffSaisiePunition, nom, false);
}

// ---------------------------------------------------------------- the form

TFicheAffSaisiePunition::TFicheAffSaisiePunition(QWidget* owner)
    : TFicheAffSaisieDiscipline(kDescripteurAffSaisiePunition, etatAffSaisiePunition, owner), ListePunition(ListeEvenements) {}

TFicheAffSaisiePunition::~TFicheAffSaisiePunition() = default;

// The docking calls this through the concrete form type, so this version runs although the base
// one is not virtual. The pictures are loaded before the base builds the form, so that drawing
// finds them ready.
void TFicheAffSaisiePunition::FormCreate() {
    ImageRealisee = LoadResource("Real", TResourceType::Bitmap);
    ImageNonRealisee = LoadResource("NonReal", TResourceType::Bitmap);
    ImageProgrammee = LoadResource("Prog", TResourceType::Bitmap);
    ImageDepassee = LoadResource("RE_NORE", TResourceType::Bitmap);
    TFicheAffSaisieDiscipline::FormCreate();
}

// The entry right comes first; outside teacher mode it is enough. A teacher may change only
// punishments he or she requested, which is read from the stored record; a record that can't be
// read counts as not modifiable.
bool TFicheAffSaisiePunition::LigneModifiable(const LignePunition& l) const {
    if (!SaisieAutorisee()) return false;
    if (!ModeEnseignant()) return true;
    const auto r = LireEnregistrement<Punition>(l.Punition);
    return r && r->ProfesseurDemandeur == ProfesseurConnecte;
}

// ---------------------------------------------------------------- the rows

void TFicheAffSaisiePunition::DessinerContenuCellule(TCanvas& c, TRect& r, uint32_t position, const std::string& nom) {
    // The position may no longer have a row when a repaint comes late; the cell then keeps its
    // background.
    const auto ligne = LignePunitionALaPosition(position);
    if (!ligne) return;
    if (nom != "ColEffectuee") {
        DessinerTexteCellule(c, r, 2, 0, TexteCelluleAffSaisiePunition(*ligne, nom), kFormatAffSaisiePunition);
        return;
    }
    // An exclusion has no done or not done state here, so its cell is greyed and no picture is
    // chosen.
    if (ligne->Genre == kGenrePunitionExclusion) {
        c.Brush.Color = kGrisExclusionAffSaisiePunition;
        c.FillRect(r);
        return;
    }
    // Same precedence as the hint: state 2, state 1, then the date, with today still counted as
    // planned. With neither state nor date no picture is set and the cell stays blank, though its
    // hint still says the punishment is to be planned.
    const QImage* image = nullptr;
    bool aGauche = true;
    if (ligne->Etat == 2) image = &ImageNonRealisee;
    else if (ligne->Etat == 1) image = &ImageRealisee;
    else if (ligne->DateExecution > 0) {
        image = ligne->DateExecution >= AujourdhuiAffSaisiePunition() ? &ImageProgrammee : &ImageDepassee;
        aGauche = false;
    }
    if (!image || image->isNull()) return;
    // Done and not done sit 2 pixels from the left edge, while the two clocks are centred: a 12
    // pixel picture in a 20 pixel cell starts 4 pixels in.
    const int x = aGauche ? r.Left + 2 : r.Left + (r.Width() - image->width()) / 2;
    c.Draw(x, r.Top + (r.Height() - image->height()) / 2, *image);
}

std::string TFicheAffSaisiePunition::InfoBulleCellule(uint32_t position, const std::string& nom) const {
    const auto l = LignePunitionALaPosition(position);
    if (!l) return {};
    if (nom == "ColNomEleve") return l->NomEleve.Texte() + " ";
    if (nom == "ColEffectuee") return HintEtatAffSaisiePunition(*l);
    if (nom == "ColDateDemandePunition") return TexteCelluleAffSaisiePunition(*l, nom);
    // The cell shows the label of the punishment's nature; the hint gives its broader kind
    // instead.
    if (nom == "ColGenrePunition") return LibelleGenreAffSaisiePunition(l->Genre);
    if (nom == "ColMotifPunition") return l->LibelleMotif.Texte();
    return {};
}

std::string TFicheAffSaisiePunition::InfoFantomeLigne(uint32_t position) const {
    const auto l = LignePunitionALaPosition(position);
    return l ? LibelleGenreAffSaisiePunition(l->Genre) : std::string();
}

// Brings the entry window in line with the selection. It reads both the shared set
// PunitionsSelectionnees, which the window writes to, and the selected rows, so the set must
// already match the rows when this is called.
void TFicheAffSaisiePunition::ActualiserSaisie() {
    ChampsCommunsPunitions champs = CalculerChampsCommunsPunitions(PunitionsSelectionnees);
    const std::vector<uint32_t> choisies = PunitionsDesLignesSelectionnees();
    // the entry window writes to every selected punishment: a teacher's selection holding a
    // colleague's request keeps it away, as the entry window stays away from mixed natures
    if (SaisieAutorisee() && !std::all_of(choisies.begin(), choisies.end(), [this](uint32_t p) {
            const auto l = LignePunitionDe(p);
            return l && LigneModifiable(*l);
        }))
        champs &= ~ChampsCommunsPunitions(kCommunNature);
    // The common nature bit alone decides visibility once something is selected, which is why
    // clearing it above is enough to hide the window.
    const bool visible = !choisies.empty() && (champs & kCommunNature);
    PanelInterfaceDeSaisie->SetVisible(visible);
    LignePunition ligne{};
    // The last selected punishment supplies the values displayed; with nothing selected a blank
    // row is passed on.
    if (!choisies.empty())
        if (const auto l = LignePunitionDe(choisies.back())) ligne = *l;
    // Called even when the panel is hidden, so the entry window doesn't keep the previous
    // selection's punishments.
    AfficherSaisiePunitions(ligne, PunitionsSelectionnees, champs);
    // Showing or hiding the panel changes the room left for the list, so the layout is redone
    // last.
    Disposer();
}

// ---------------------------------------------------------------- deletion and editing in place

bool TFicheAffSaisiePunition::SuppressionPermise(const std::vector<uint32_t>& punitions) const {
    // All or nothing: one row that is missing or not modifiable refuses the whole deletion, so a
    // teacher's selection of three with one colleague's request deletes none.
    if (punitions.empty() || !SaisieAutorisee()) return false;
    for (uint32_t p : punitions)
        if (const auto ligne = LignePunitionDe(p); !ligne || !LigneModifiable(*ligne)) return false;
    return true;
}

void TFicheAffSaisiePunition::SupprimerEvenements(const std::vector<uint32_t>& punitions) {
    // Deletion goes by record number, not by row position, so removing one punishment doesn't
    // shift the next target.
    for (uint32_t p : punitions) PunitionsSupprimerParNumero(p);
    // The set would otherwise keep the numbers of deleted punishments, and the entry window writes
    // to what it holds.
    LongSetVider(PunitionsSelectionnees);
}

// Columns other than the date and the reason are not edited in place and the request is ignored.
void TFicheAffSaisiePunition::EditerCellule(const std::string& nom, TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche) {
    if (nom == "ColDateDemandePunition") EditerDate(liste, col, row, touche);
    else if (nom == "ColMotifPunition") EditerMotif(liste, row);
}

void TFicheAffSaisiePunition::EditerDate(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche) {
    // A fixed row gives position 0, outside the rows, which are numbered from 1.
    const auto l = LignePunitionALaPosition(PositionDeLaRangee(liste, row));
    if (!l || !LigneModifiable(*l)) return;
    // an exclusion's date is its course's
    if (l->Genre == kGenrePunitionExclusion && CompterCours() != 0) return;
    // The input works on a local copy, so a refused or abandoned entry leaves the punishment as it
    // was.
    double date = l->DateDemande;
    if (!SaisirDateEnPlaceDiscipline(liste, col, row, l->Eleve, touche, date)) return;
    TTableStockage* tp = UnitePunitions().Table();
    // PunitionModifierDateDemande takes no record number: it acts on the store's current
    // punishment, so the move must come first and succeed. The short-circuit keeps the date from
    // landing on another record.
    if (!tp || !StockageAllerAuRecord(tp, l->Punition) || !PunitionModifierDateDemande(date)) return;
    // The row is refreshed before the entry window, because ActualiserSaisie takes its values from
    // the rows; the repaint then shows the new date.
    ActualiserLignePunition(l->Punition);
    ActualiserSaisie();
    ListePunition->Invalidate();
}

void TFicheAffSaisiePunition::EditerMotif(TVyxCustomList* liste, int row) {
    const auto l = LignePunitionALaPosition(PositionDeLaRangee(liste, row));
    if (!l || !LigneModifiable(*l)) return;
    uint32_t objet = 0;
    // The choice is made before the store is moved, so whatever the dialog does to the current
    // record has no bearing on where the reason is written.
    if (!SelectionnerObjetDossier(liste->Controle(), 0, objet)) return;
    TTableStockage* tp = UnitePunitions().Table();
    // As for the date, the change applies to the current record, hence the move just before it.
    if (!tp || !StockageAllerAuRecord(tp, l->Punition) || !PunitionModifierObjetDossier(objet)) return;
    ActualiserLignePunition(l->Punition);
    ActualiserSaisie();
    ListePunition->Invalidate();
}

// ---------------------------------------------------------------- the docking

namespace {

// The shared docking runs PoserSaisie between the pupil panel and the list, since the list's
// columns and sort need the rows made there. On leaving, Retirer closes the entry window before
// Rendre frees the rows.
TEcranAncre<TFicheAffSaisiePunition> ecranAffSaisiePunition = EcranAffSaisieDiscipline<TFicheAffSaisiePunition>(
    &ficheAffSaisiePunition, etatAffSaisiePunition,
    {.PoserSaisie = [](TFicheAffSaisiePunition& f) {
         AppelantSaisiePunition appelant;
         appelant.Liste = kListePunitionsEleves;
         // The callbacks go through the global pointer and test it, rather than capturing the
         // form, so a call after the form has gone does nothing.
         appelant.Repeindre = [] {
             if (ficheAffSaisiePunition) ficheAffSaisiePunition->ListePunition->Invalidate();
         };
         appelant.LigneCourante = [](LignePunition& ligne) {
             if (!ficheAffSaisiePunition) return false;
             const std::vector<uint32_t> choisies = ficheAffSaisiePunition->PunitionsDesLignesSelectionnees();
             if (choisies.empty()) return false;
             // Takes the last selected row, as ActualiserSaisie does, so both describe the same
             // punishment. The return value is false when nothing is selected or its row is gone,
             // and the caller's row is then untouched.
             const auto l = LignePunitionDe(choisies.back());
             if (l) ligne = *l;
             return l.has_value();
         };
         CreerFicheSaisiePunition(1, false, f.PanelContenuSaisie, std::move(appelant));
         // CreerLignesPunitions fills the designated set, so this view's set has to be designated
         // first.
         DesignerLignesPunitions(&lignesAffSaisiePunition);
         CreerLignesPunitions();
     },
     .Afficher = [](TFicheAffSaisiePunition& f) { EmprunterBoutonsPagePunitions(f.PanelBoutons); },
     .Retirer = FermerFicheSaisiePunition,
     .Rendre =
         [] {
             RendreBoutonsPagePunitions();
             // Designated again so that this view's rows are the ones freed, whatever set was
             // current. The null afterwards leaves no designation pointing at freed rows.
             DesignerLignesPunitions(&lignesAffSaisiePunition);
             LibererLignesPunitions();
             DesignerLignesPunitions(nullptr);
         }});

} // namespace

TFicheAffSaisiePunition* FicheAffSaisiePunition() { return ecranAffSaisiePunition.FicheAffichee(); }

void ActiverAffSaisiePunition(QWidget* hote) { ActiverAffSaisieDiscipline(ecranAffSaisiePunition, etatAffSaisiePunition, hote); }
void DesactiverAffSaisiePunition() { ecranAffSaisiePunition.Retirer(); }
void ActualiserAffSaisiePunition() { ActualiserAffSaisieDiscipline(ecranAffSaisiePunition); }
void RedimensionnerAffSaisiePunition() { RedimensionnerAffSaisieDiscipline(ecranAffSaisiePunition); }
bool AffSaisiePunitionAffichee() { return etatAffSaisiePunition.Affichee; }

// The set is emptied even when the answer is false, so a caller never reads an earlier selection
// from it.
bool LireSelectionPunitionsEleves(LongSet& ensemble) {
    return LireSelectionAffSaisieDiscipline(ecranAffSaisiePunition, lignesAffSaisiePunition.has_value(), ensemble);
}

void InitialiserAffSaisiePunition() {
    etatAffSaisiePunition = EtatInitialAffSaisiePunition();
    InscrireImagesAffSaisiePunition();
}

void FinaliserAffSaisiePunition() {
    // The docking goes first because it holds the address of the state's Affichee flag and may
    // still use it; the state is reset only afterwards.
    ecranAffSaisiePunition.Finaliser();
    etatAffSaisiePunition = EtatInitialAffSaisiePunition();
}

// Builds the print request from what is on screen. Without a shown view or without rows it still
// says the request concerns punishments, but both lists are empty.
DemandeImpFichesDiscipline DemandeImpFichesPunitionsEcran() {
    DemandeImpFichesDiscipline d;
    d.Punitions = true;
    const auto* f = FicheAffSaisiePunition();
    if (!f || !lignesAffSaisiePunition) return d;
    DesignerLignesPunitions(&lignesAffSaisiePunition);
    const uint32_t n = LignesPunitionsNombre();
    // Positions run from 1 to n inclusive, so the lines are listed in the order the list is
    // sorted.
    for (uint32_t i = 1; i <= n; ++i)
        if (const auto l = LignePunitionALaPosition(i)) d.Lignes.push_back({l->Punition, l->Eleve, l->Classe});
    // The selection is passed as row positions, not record numbers: punishment 812 on the third
    // row adds 3. A punishment without a row gives 0 and is left out.
    for (const uint32_t e : f->EvenementsDesLignesSelectionnees())
        if (const uint32_t p = PositionLignePunition(e)) d.Selection.push_back(p);
    return d;
}

// With requeteSeule the call only answers whether printing is available, which depends on the view
// being shown and not on its having rows; nothing is opened.
bool LancerImpressionFichesPunitions(bool requeteSeule) {
    if (!AffSaisiePunitionAffichee()) return false;
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpSaisiePunitionSanction>(DemandeImpFichesPunitionsEcran());
}

} // namespace tvl
