// The scheduled detentions and community work: the form, its criteria and kind boxes, the weeks and
// the period chooser on the execution dates, the columns in three blocks, the in-place editors and
// the docking as view 3 of the punishments page.
#include "schoollife/discipline/ListePunitionsProgrammees.h"

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "controls/AdministrationPourEcrans.h"
#include "lessons/ChoixSemainesAnnee.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/InfoFantomeListe.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclSaisie.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/PeriodeAbsence.h"
#include "dialogs/ReglagesListeSelection.h"
#include "foundation/DateHeure.h"
#include "foundation/Domaine.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/discipline/CriteresListesDiscipline.h"
#include "schoollife/discipline/LiensPagePunitions.h"
#include "schoollife/discipline/ListesDiscipline.h"
#include "schoollife/discipline/EditionEnPlacePunitions.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/FicheSaisiePunition.h"
#include "schoollife/discipline/ImpListesDiscipline.h"
#include "schoollife/discipline/OutilsPunitions.h"
#include "schoollife/discipline/PagePunitions.h"
#include "schoollife/discipline/SelectionDemandeur.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"

namespace tvl {

// Shows the programmed punishments of a period in a sortable grid docked in the punishments page,
// and lets authorised users edit cells in place or delete rows. The hooks of `ecran`, near the
// end, drive it: docking declares the columns and calls Actualiser, which turns the criteria into
// natures, builds and sorts the rows, then writes the title. A change of criterion goes through
// ConstruireAffListePunitionProg, back to Actualiser. The row functions work on whichever row set
// DesignerLignesPunitions last designated, so this screen designates its own before building.
// Selections are published to the shared PunitionsSelectionnees, which feeds the entry window and
// is read back when the screen is docked again.
uint8_t BlocsListePunitionProg = 7;

using namespace vcl;

namespace {
namespace ListePunitionsProgrammeesLocal {

// State that outlives a docking: it sits outside the form and is reset by
// InitialiserListePunitionsProgrammees and FinaliserListePunitionsProgrammees.
struct Etat {
    // True while the screen is docked; `ecran` receives its address, and the public functions test
    // it before touching the form.
    bool Affiche = false;
    // True only during ActiverAffListePunitionProg. Remplir then restores the selection from
    // PunitionsSelectionnees, and the sort handler does nothing.
    bool EnAffichage = false;
    // The rows on display, tested as a boolean before use because none exist until the first
    // build.
    LignesPunitionsEcran Lignes;
    // Holds at most one week, the last one chosen before the week bar changes, as the fallback
    // when the user empties the bar.
    TypeDomaineHebdomadaire SemaineAvant{};
};
Etat etat;
// Set when the screen creates its form and cleared by the form's destructor, so callbacks that can
// outlive the form test it for null first.
TFicheAffListePunitionProg* fiche = nullptr;

// This screen's criteria are slot 1 of a shared array, not form members, so they survive the form
// and FormCreate can find them already filled.
CriteresPunition& Criteres() { return CriteresPunitions[1]; }

constexpr uint32_t kGauche = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr uint32_t kCentre = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;

// Tells Editer which editor a column opens. Aucune also makes DeclarerColonnes declare the column
// as not editable.
enum class Edition { Aucune, DateExecution, HeureExecution, Surveillant, Lieu, Motif, Demandeur, Duree, DateRealisation };
// 0 the pupil (fixed), the bit of BlocsListePunitionProg, or 8 for a column always shown.
struct Colonne {
    const char* Nom;
    int Largeur;
    int Groupe; // first title row: 1 pupil, 2 scheduling, 3 request, 0 one title over both rows
    // Mask tested against BlocsListePunitionProg: 1 covers the request columns, 2 the scheduling
    // columns and 4 the realisation date. With 5 (4 + 1), the supervisor and place disappear while
    // the requester, duration and realisation date stay.
    uint8_t Bit; // 0 always shown
    const char* Titre;
    Edition Editeur;
};
using E = Edition;
// The order matters. The first two entries become the fixed columns, the default sort takes the
// third and first displayed columns, and columns of one group must be neighbours to share a merged
// title. The names are keys as well: TexteCellule, DimensionnerColonnes and the drawing code
// compare them as text, so a renamed column has to be changed there too.
constexpr Colonne kColonnes[] = {
    {"ColNomClasse", 80, 1, 0, "EcnAffListePunitionColClasse", E::Aucune},
    {"ColNomEleve", 120, 1, 0, "EcnAffListePunitionColNom", E::Aucune},
    {"ColDateExecution", 60, 2, 0, "EcnAffListePunitionColDate", E::DateExecution},
    {"ColHeureExecution", 60, 2, 0, "EcnAffListePunitionColHeure", E::HeureExecution},
    {"ColSurveillant", 60, 2, 2, "EcnAffListePunitionColSurveillant", E::Surveillant},
    {"ColLieu", 50, 2, 2, "EcnAffListePunitionColLieu", E::Lieu},
    {"ColTAF", 120, 0, 0, "EcnAffListePunitionProgColTAF", E::Aucune},
    {"ColGenrePunition", 120, 3, 0, "EcnAffListePunitionColPunition", E::Aucune},
    {"ColMotifPunition", 80, 3, 0, "EcnAffListePunitionColMotif", E::Motif},
    {"ColDemandeurPunition", 80, 3, 1, "EcnAffListePunitionColDemandeur", E::Demandeur},
    {"ColDureePunition", 60, 3, 1, "EcnAffListePunitionColHeureDuree", E::Duree},
    {"ColEffectuee", 25, 0, 0, "EcnAffListePunitionColEtat", E::Aucune},
    {"ColDateRealisation", 60, 0, 4, "EcnAffListePunitionColRealiseeLe", E::DateRealisation},
};

// Returns null for a name outside the table, which the title click handler takes as nothing to
// toggle. The pointer goes into a constant table and stays valid.
const Colonne* ColonneNommee(const std::string& nom) {
    for (const Colonne& c : kColonnes)
        if (nom == c.Nom) return &c;
    return nullptr;
}

// Uses the AujourdhuiPeriodes hook when one is installed and the clock otherwise. The time of day
// is cut off so that comparisons are made between whole days.
double Aujourdhui() { return std::trunc(AujourdhuiPeriodes ? AujourdhuiPeriodes() : double(Maintenant())); }

// Week number counted from 1 at the grid's origin. A date 13 days after the origin gives
// floor(13/7) + 1 = 2. The floor matters for dates before the origin: one day earlier gives -1 + 1
// = 0, where a plain cast would round towards zero and answer week 1.
int32_t SemaineDeLaDate(double date) { return int32_t(std::floor((std::trunc(date) - std::trunc(OrigineGrille())) / 7.0)) + 1; }

// A date of 0 stands for no date and gives an empty cell.
std::string Jour(double d) { return d > 0 ? DateEnTexteCourt(TDateTime(d)) : std::string(); }

std::string TexteHeure(const LignePunition& l) {
    std::string t;
    // The row stores the hour's place counted from 1, with 0 for none, while the label lookup
    // counts from 0. Place 3 therefore asks for label 2.
    if (l.Heure > 0) RecupererLibelleHeureDebut(int32_t(l.Heure) - 1, t);
    return t;
}

std::string TexteDuree(const LignePunition& l) {
    std::string t;
    // The duration is in minutes; 0 leaves the cell empty.
    if (l.Duree > 0) FormaterDureeDeMinutes(int32_t(l.Duree), t);
    return t;
}

// Text of a cell by column name, used for painting and as the default for TexteBulle. ColEffectuee
// has no case here and yields an empty string because its state is drawn as a picture.
std::string TexteCellule(const LignePunition& l, const std::string& nom) {
    if (nom == "ColNomClasse") return l.NomClasse.Texte();
    if (nom == "ColNomEleve") return l.NomEleve.Texte();
    if (nom == "ColDateExecution") return Jour(l.DateExecution);
    if (nom == "ColHeureExecution") return TexteHeure(l);
    if (nom == "ColSurveillant") return l.NomSurveillant.Texte();
    if (nom == "ColLieu") return l.LibelleLieu.Texte();
    if (nom == "ColTAF") return l.Tache.Texte();
    if (nom == "ColGenrePunition") return l.LibelleNature.Texte();
    if (nom == "ColMotifPunition") return l.LibelleMotif.Texte();
    if (nom == "ColDemandeurPunition") return l.NomDemandeur.Texte();
    if (nom == "ColDureePunition") return TexteDuree(l);
    if (nom == "ColDateRealisation") return Jour(l.DateRealisation);
    return {};
}


void AfficherLibelle(vcl::TLabel* label, const std::vector<std::string>& noms, uint32_t total, const char* cleTous) {
    const LibelleCritere l = LibelleEnsembleChoisi(noms, total, TraduireCle(cleTous));
    label->SetCaption(l.Texte);
    label->SetHint(l.Astuce);
}

// Makes `vers` equal to `de` by emptying it and adding the other's members, so it keeps working on
// its own set. The two arguments must be different sets: clearing first would otherwise lose the
// content.
void Recopier(const LongSet& de, LongSet& vers) {
    LongSetVider(vers);
    LongSetReunir(de, vers);
}

// Carries the target set and the two ticked kinds through the untyped pointer of the nature walk.
// It belongs to the caller and has to live until the walk ends.
struct CollecteGenres {
    LongSet* Natures;
    bool TIG, Retenue;
};

bool CollecterNature(void* donnees) {
    auto* c = static_cast<CollecteGenres*>(donnees);
    // The walk leaves the visited nature as the current record, so both its kind and its record
    // number are read from there.
    const uint8_t g = NaturePunitionCourante().Genre;
    if ((g == kGenrePunitionTIG && c->TIG) || (g == kGenrePunitionRetenue && c->Retenue))
        LongSetAjouter(StockageNumeroRecordCourant(UniteNaturesPunition().Table()), *c->Natures);
    return false; // true would stop the walk
}

// Callback of the period chooser, also called directly by the week bar with a null first argument.
// The whole-day dates are stored even when no form exists, so the next display uses them; the
// rebuild needs a form.
void ModificationPeriodeSanction(TFichePeriodeAbsence*, const PeriodeDates& p) {
    Criteres().ExecuteDe = std::trunc(p.Debut);
    Criteres().ExecuteA = std::trunc(p.Fin);
    if (!fiche) return;
    ConstruireAffListePunitionProg();
}

// Copies the last selected row, which is the reference line of the entry window. Returns false and
// leaves `ligne` untouched when there is no form, no row set, no selection or no row at that
// position.
bool LigneCourante(LignePunition& ligne) {
    TFicheAffListePunitionProg* f = fiche;
    if (!f || !etat.Lignes) return false;
    const int n = f->ListePunitionsProg->NombreLignesSelectionnees();
    if (n == 0) return false;
    const auto l = LignePunitionALaPosition(uint32_t(f->ListePunitionsProg->LigneSelectionnee(n)));
    if (!l) return false;
    ligne = *l;
    return true;
}

// ---- drawing

// A state picture: a filled dot of the state's colour.
QImage Pictogramme(const QColor& couleur) {
    QImage img(12, 12, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is cleared before the dot is drawn; otherwise the
    // corners around the circle would show whatever was in memory.
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(couleur);
    g.drawEllipse(QRectF(1, 1, 10, 10));
    return img;
}

// Paints one title cell. Row 0 carries the group titles and row 1 the column titles. `t` starts as
// the cell and is widened to the whole merged area, so the text is centred over the group and not
// over one column.
void DessinerTitre(TVyxCustomList* liste, int col, int row, TRect& r, const Colonne& colonne) {
    auto* sl = static_cast<TVyxStringList*>(liste);
    TRect t = r;
    const int groupe = sl->EtendreCelluleFusionnee(colonne.Nom, col + 1, row, t);
    TCanvas& c = liste->Canvas();
    c.Brush.Color = liste->FixedColor();
    // A column without a group gets only its background in row 0; its title is written when row 1
    // is painted.
    if (row == 0 && groupe == 0) {
        c.FillRect(r);
        return;
    }
    c.FillRect(t);
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(clBlack);
    c.Font.SetSize(std::string(colonne.Nom) == "ColDureePunition" && row == 1 ? 8 : 9);
    if (row == 0 && groupe != 0) {
        const char* cle = colonne.Groupe == 1 ? "EcnAffListePunitionEleve"
                          : colonne.Groupe == 2 ? "EcnAffListePunitionProgrammation"
                                                : "EcnAffListePunitionNotification";
        TRect texte = t;
        // whether the group's block is shown, at the end of its title
        if (colonne.Groupe >= 2) {
            // Group 2 answers to bit 2, but group 3 answers to bit 1. The click handler in
            // BrancherListe uses the same pairing, and the two must agree or the picture would
            // show the state of the other block.
            const QImage& img = ImageListesDiscipline((BlocsListePunitionProg & (colonne.Groupe == 2 ? 2 : 1)) != 0 ? PictogrammeDiscipline::Replier
                                                                                                        : PictogrammeDiscipline::Deplier);
            c.Draw(t.Right - img.width() - 3, t.Top + (t.Height() - img.height()) / 2, img);
            // The title loses the width of the picture plus its margin, so centred text does not
            // run under it.
            texte.Right -= img.width() + 4;
        }
        DessinerTexteCentreMultiligne(c, texte, TraduireCle(cle), liste->isEnabled());
    } else if (colonne.Titre) {
        DessinerTexteCentreMultiligne(c, t, TraduireCle(colonne.Titre), liste->isEnabled());
    }
    c.Pen.Color = clGray;
    c.MoveTo(t.Left, t.Bottom - 1);
    c.LineTo(t.Right - 1, t.Bottom - 1);
    c.LineTo(t.Right - 1, t.Top - 1);
}

// Draws a two-pixel vertical line inside the right edge to separate blocks of columns. With Right
// = 100 it covers x = 98 and 99.
void FermerBloc(TCanvas& c, const TRect& r) {
    c.Pen.Color = clGray;
    c.Pen.Width = 1;
    for (int x = r.Right - 2; x < r.Right; ++x) {
        c.MoveTo(x, r.Top);
        c.LineTo(x, r.Bottom);
    }
}

// Paints one data cell. The background is filled before the row is looked up, so a grid row with
// no punishment behind it comes out blank instead of keeping old pixels.
void DessinerCellule(TFicheAffListePunitionProg& f, TVyxCustomList* liste, int row, TRect& r, TListVyxDrawState etatCellule,
                     const Colonne& colonne) {
    TCanvas& c = liste->Canvas();
    const std::string nom = colonne.Nom;
    const bool choisie = etatCellule & gdSelected;
    c.Font.SetStyle(0);
    c.Font.SetSize(9);
    // The pupil columns are the grid's fixed ones and get their selection colours here. In the
    // other columns a selected cell keeps the brush and font colours already set on the canvas.
    if (colonne.Groupe == 1) {
        c.Brush.Color = choisie ? clHighlight : clWhite;
        c.Font.SetColor(choisie ? clWhite : clBlack);
    } else if (!choisie) {
        c.Brush.Color = clWhite;
        c.Font.SetColor(clBlack);
    }
    c.FillRect(r);
    const LignePunition* l = f.LigneDeLaRangee(row);
    if (!l) return;
    if (nom == "ColEffectuee") {
        const QImage* img = nullptr;
        // A recorded state wins over the dates: 2 is not carried out, 1 is carried out. Otherwise
        // an execution date decides, by whole days: a detention set for today still shows as
        // scheduled, and from tomorrow shows the overdue picture. With neither state nor date no
        // picture is drawn. TexteBulle follows the same order and must stay in step.
        if (l->Etat == 2) img = &f.ImageNonReal;
        else if (l->Etat == 1) img = &f.ImageReal;
        else if (l->DateExecution > 0) img = Aujourdhui() > std::trunc(l->DateExecution) ? &f.ImageRENORE : &f.ImageProg;
        if (img && !img->isNull()) c.Draw(r.Left + (r.Width() - img->width()) / 2, r.Top + (r.Height() - img->height()) / 2, *img);
        return;
    }
    // A punishment carried out on another day than planned has its realisation date in red. Only
    // the days are compared, so a different time on the same day stays black.
    if (nom == "ColDateRealisation" && l->DateRealisation > 0 && l->DateExecution > 0 &&
        std::trunc(l->DateRealisation) != std::trunc(l->DateExecution))
        c.Font.SetColor(clRed);
    const bool centre = nom == "ColDateExecution" || nom == "ColHeureExecution" || nom == "ColDureePunition" || nom == "ColDateRealisation";
    DessinerTexteCellule(c, r, 2, 0, TexteCellule(*l, nom), centre ? kCentre : kGauche);
    if (nom == "ColLieu" || nom == "ColTAF" || nom == "ColDureePunition") FermerBloc(c, r);
}

// ---- in-place editors

bool EstProgrammable(uint32_t nature) {
    const uint8_t g = NaturePunitionGenreDe(nature);
    return g == kGenrePunitionRetenue || g == kGenrePunitionTIG;
}

// Each target changed by `modifier` (one that cannot be read is passed over), then the rows of the
// targets rebuilt and selected again.
template <class Modifier>
void SurLaSelection(TFicheAffListePunitionProg& f, const std::vector<uint32_t>& cibles, Modifier modifier) {
    // The order of the tests matters: moving to the punishment makes it the current record, which
    // the kind test then reads and the modifier changes. Were the move to fail and be ignored, the
    // change would land on the previously current punishment.
    for (uint32_t p : cibles)
        if (AllerALaPunitionEnPlace(p) && EstProgrammable(PunitionCourante().Nature)) modifier();
    // The whole target list is reloaded, including targets that were passed over, so the selection
    // afterwards matches the targets and not just the changed rows.
    EnsemblePunitionsEnPlace e(cibles);
    f.Recharger(e.e);
}

// The edited row's punishment changed alone: its row again, the selection kept, the entry window
// refreshed.
template <class Modifier>
void SurLaLigne(TFicheAffListePunitionProg& f, uint32_t punition, Modifier modifier) {
    // Here the modifier reports whether it changed anything. On false the row, the selection and
    // the entry window are left as they were.
    if (!AllerALaPunitionEnPlace(punition) || !modifier()) return;
    ActualiserLignePunition(punition);
    // The one-row cache still holds the text from before the change. Without this reset the
    // repaint could show the old value.
    f.PositionLue = 0;
    f.LigneLue.reset();
    f.ListePunitionSurSelection();
    f.ListePunitionsProg->Invalidate();
}

// Opens the editor of a cell and applies its answer; a cancelled editor returns without changing
// anything. Execution date, hour, place and realisation date are applied to all the targets
// through SurLaSelection. Supervisor, motive, requester and duration change the edited row alone
// through SurLaLigne.
void Editer(TFicheAffListePunitionProg& f, Edition editeur, TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche) {
    const LignePunition* lue = f.LigneDeLaRangee(row);
    if (!lue) return;
    // A copy is needed: `lue` points into the form's one-row cache, which repaints can refill and
    // the update helpers reset while the values are still in use.
    const LignePunition l = *lue;
    // The row carries names for display. The identifiers that the pickers start from are read from
    // the punishment itself, and if it can no longer be read no editor opens.
    const auto punition = LireEnregistrement<Punition>(l.Punition);
    if (!punition) return;
    const uint8_t g = uint8_t(l.Genre);
    switch (editeur) {
    case E::DateExecution: {
        const auto date = SaisirDatePunitionEnPlace(liste, col, row, touche, l.DateExecution);
        if (!date) return;
        const std::vector<uint32_t> cibles = PunitionsCiblesEnPlace(l.Punition);
        // The date typed is checked for the kind and for all targets together before anything is
        // written. The date stored is the one the check returns, and no result cancels the change
        // for the whole set.
        const auto retenue = DateExecutionVerifieeEnPlace(g, cibles, *date);
        if (!retenue) return;
        SurLaSelection(f, cibles, [&] { PunitionModifierDateExecution(*retenue); });
        return;
    }
    case E::HeureExecution: {
        const std::vector<uint32_t> cibles = PunitionsCiblesEnPlace(l.Punition);
        const int32_t rang = ChoisirHeureExecutionEnPlace(liste->Controle(), g, cibles);
        // A rank of zero or less means no hour was chosen.
        if (rang <= 0) return;
        SurLaSelection(f, cibles, [&] { PunitionModifierPlaceExecution(rang); });
        return;
    }
    case E::Surveillant: {
        // The person is held as a pair, a staff member or a teacher. Both identifiers go to the
        // modifier together so that the previous holder is replaced whichever table it came from.
        uint32_t agent = 0, professeur = 0;
        if (!ChoisirPersonnePunitionEnPlace(punition->AgentSurveillant, punition->ProfesseurSurveillant, agent, professeur)) return;
        SurLaLigne(f, l.Punition, [&] { return PunitionModifierSurveillant(agent, professeur); });
        return;
    }
    case E::Lieu: {
        // Starts from the edited row's place, but the chosen place is then written to every
        // programmable target.
        uint32_t lieu = punition->Lieu;
        if (!EditerEtSelectionnerLieuDossier(liste->Controle(), lieu)) return;
        SurLaSelection(f, PunitionsCiblesEnPlace(l.Punition), [&] { PunitionModifierLieu(lieu); });
        return;
    }
    case E::Motif: {
        uint32_t objet = punition->ObjetDossier;
        if (!SelectionnerObjetDossier(liste->Controle(), 0, objet)) return;
        SurLaLigne(f, l.Punition, [&] { return PunitionModifierObjetDossier(objet); });
        return;
    }
    case E::Demandeur: {
        uint32_t agent = 0, professeur = 0;
        if (!ChoisirPersonnePunitionEnPlace(punition->AgentDemandeur, punition->ProfesseurDemandeur, agent, professeur)) return;
        SurLaLigne(f, l.Punition, [&] { return PunitionModifierDemandeur(agent, professeur); });
        return;
    }
    case E::Duree: {
        const int32_t minutes = ChoisirDureeEnPlace(liste->Controle());
        if (minutes <= 0) return;
        SurLaLigne(f, l.Punition, [&] { return PunitionModifierDuree(minutes); });
        return;
    }
    case E::DateRealisation: {
        const auto choisie = ChoisirDateRealisationEnPlace(liste, col, row, l);
        if (!choisie) return;
        SurLaSelection(f, PunitionsCiblesEnPlace(l.Punition), [&] { PunitionModifierDateReport(*choisie); });
        return;
    }
    case E::Aucune: return;
    }
}

} // namespace ListePunitionsProgrammeesLocal
} // namespace

namespace LP = ListePunitionsProgrammeesLocal;

// Null before the first docking and after the form is destroyed.
TFicheAffListePunitionProg* FicheAffListePunitionProg() { return LP::fiche; }

// ---------------------------------------------------------------- the form

TFicheAffListePunitionProg::TFicheAffListePunitionProg(QWidget* owner) : TForm(owner) {
    setObjectName("FicheAffListePunitionProg");
    SetBorderStyle(TFormBorderStyle::bsNone);
    PanelFond = PanneauListeDiscipline(this, "PanelFond", TAlign::alClient);
    TVyxPanel* haut = PanneauListeDiscipline(PanelFond, "PanelHautListePunitionsProg", TAlign::alTop);
    haut->SetHeight(20);
    PanelTitre = PanneauListeDiscipline(haut, "PanelTitre", TAlign::alClient);
    // in the title, left of the page's buttons lent to it at their right end
    PanelDates = PanneauListeDiscipline(PanelTitre, "PanelDates", TAlign::alNone);
    // The width of 418 stays as set here. Disposer later moves only the left edge, to keep the
    // panel beside the borrowed page buttons.
    PanelDates->SetBounds(0, 0, 418, 20);
    PolicerTitreListeDiscipline(PanelTitre);
    for (TVyxPanel* p : {haut, PanelDates, PanelTitre}) p->SetColor(clRed);

    TVyxPanel* outils = PanneauListeDiscipline(PanelFond, "PanelDomaineEtTitre", TAlign::alTop);
    outils->SetHeight(96);
    DomainePunitionProgrammee = vcl::Child<TObjetDomaine>(outils, "DomainePunitionProgrammee");
    DomainePunitionProgrammee->SetBounds(4, 0, 560, 36);
    GBCriteresClasse = vcl::Child<QGroupBox>(outils, "GBCriteresClasse");
    GBCriteresClasse->setTitle(AnsiToQString(TraduireCle("EcnAffListePunitionCriteres")));
    GBCriteresClasse->setGeometry(4, 38, 560, 56);
    {
        const CritereListeDiscipline c = CreerCritereListeDiscipline(GBCriteresClasse, 4, 16, "BtnSelectionClasses", "LabelClasses", TraduireCle("EcnAffListePunitionClasses"), "LabelClassesChoisies");
        BtnSelectionClasses = c.Bouton;
        LabelClasses = c.Libelle;
        LabelClassesChoisies = c.Choisis;
    }
    {
        const CritereListeDiscipline c = CreerCritereListeDiscipline(GBCriteresClasse, 280, 16, "BtnSelectionDemandeur", "LabelDemandeur", TraduireCle("EcnAffListePunitionDemandeur"), "LabelDemandeursChoisis");
        BtnSelectionDemandeur = c.Bouton;
        LabelDemandeur = c.Libelle;
        LabelDemandeursChoisis = c.Choisis;
    }
    {
        const CritereListeDiscipline c = CreerCritereListeDiscipline(GBCriteresClasse, 4, 36, "BtnSelctionMotif", "LabelMotif", TraduireCle("EcnAffListePunitionMotifs"), "LabelMotifsChoisis");
        BtnSelctionMotif = c.Bouton;
        LabelMotif = c.Libelle;
        LabelMotifsChoisis = c.Choisis;
    }
    CBTIG = vcl::Child<QCheckBox>(outils, "CBTIG");
    CBTIG->setText(AnsiToQString(TraduireCle("EcnAffListePunitionProgTIG")));
    CBTIG->setGeometry(580, 44, 120, 18);
    CBTIG->setProperty("tag", 1);
    CBRetenue = vcl::Child<QCheckBox>(outils, "CBRetenue");
    CBRetenue->setText(AnsiToQString(TraduireCle("EcnAffListePunitionProgRetenues")));
    CBRetenue->setGeometry(580, 68, 120, 18);
    CBRetenue->setProperty("tag", 2);
    for (QCheckBox* b : {CBTIG, CBRetenue}) {
        b->setChecked(true);
        // Connected to `clicked`, which Qt emits for user clicks and not for setChecked.
        // ActualiserCriteres unticks boxes during a refresh; with `toggled` that would start
        // another refresh inside the first.
        QObject::connect(b, &QCheckBox::clicked, this, [this](bool) { CBChoixGenrePunitionClick(); });
    }
    BtnAfficherInterfaceSaisie = vcl::Child<TVyxSpeedButton>(outils, "BtnAfficherInterfaceSaisie");
    BtnAfficherInterfaceSaisie->SetBounds(720, 40, 24, 24);
    BtnAfficherInterfaceSaisie->SetCaption("S");
    BtnAfficherInterfaceSaisie->SetHint(TraduireCle("EcnAffListePunitionHintSaisie"));
    // With a group of its own and all-up allowed, the speed button works as a toggle: it stays
    // down after a click and a second click releases it. BtnAfficherInterfaceSaisieClick relies on
    // this when it reads Down().
    BtnAfficherInterfaceSaisie->SetAllowAllUp(true);
    BtnAfficherInterfaceSaisie->GroupIndex = 1;
    BtnAfficherInterfaceSaisie->OnClick = [this](TObject*) { BtnAfficherInterfaceSaisieClick(); };
    BtnParametresAffichage = vcl::Child<TVyxSpeedButton>(outils, "BtnParametresAffichage");
    BtnParametresAffichage->SetHint(TraduireCle("EcnAffListePunitionHintParametre"));
    static_cast<QWidget*>(BtnParametresAffichage)->hide();

    // the block buttons stay hidden: only their state follows the blocks
    TVyxPanel* blocs = vcl::Child<TVyxPanel>(PanelFond, "PanelAfficherBlocs");
    static_cast<QWidget*>(blocs)->hide();
    // The first button gets tag 0 and group 10, the second tag 1 and group 11. Separate groups let
    // both be down at once. The tag is captured by value, so the later increment does not change
    // what an earlier handler passes.
    int tag = 0;
    for (TVyxSpeedButton** b : {&BtnAfficherBloc1, &BtnAfficherBloc2}) {
        *b = vcl::Child<TVyxSpeedButton>(blocs, tag ? "BtnAfficherBloc2" : "BtnAfficherBloc1");
        (*b)->SetAllowAllUp(true);
        (*b)->GroupIndex = 10 + tag;
        (*b)->OnClick = [this, tag](TObject*) { BtnAfficherBlocClick(tag); };
        ++tag;
    }
    PanelInterfaceDeSaisie = PanneauListeDiscipline(PanelFond, "PanelInterfaceDeSaisie", TAlign::alRight);
    // Closed at first; DisposerSaisie widens the panel when the entry window is docked and has
    // something to show.
    PanelInterfaceDeSaisie->SetWidth(0);
    ScrollBoxInterfaceDeSaisie = vcl::Child<QWidget>(PanelInterfaceDeSaisie, "ScrollBoxInterfaceDeSaisie");
    PanelFondListe = PanneauListeDiscipline(PanelFond, "PanelFondListe", TAlign::alClient);
    PanelFondListe->OnPostResize = [this](TObject*) { Disposer(); };
    ListePunitionsProg = vcl::Child<TVyxSortedStringList>(PanelFondListe, "ListePunitionsProg");
    ListePunitionsProg->SetBounds(0, 0, 900, 400);
}

TFicheAffListePunitionProg::~TFicheAffListePunitionProg() {
    // The shared pointer is cleared only when it still designates this form, so destroying an
    // older form cannot drop a newer one.
    if (LP::fiche == this) LP::fiche = nullptr;
}

// Editing needs both a session that is not in consultation mode and the right to enter
// punishments. DeclarerColonnes uses it to choose the list options, and the editors and the
// deletion test it again at the moment of acting.
bool TFicheAffListePunitionProg::Modifiable() const {
    return !AdministrationEcrans.AccesConsultation() && AdministrationEcrans.AutoriseSaisiePunition();
}

// Prepares what needs the controls to exist: the state pictures, default criteria, the week bar's
// colours and the handlers. EnCreation stays true throughout, so CBChoixGenrePunitionClick does
// not rebuild a list that is not ready.
void TFicheAffListePunitionProg::FormCreate() {
    EnCreation = true;
    ImageReal = LP::Pictogramme(QColor(0, 140, 0));
    ImageNonReal = LP::Pictogramme(QColor(200, 0, 0));
    ImageProg = LP::Pictogramme(QColor(0, 70, 200));
    ImageRENORE = LP::Pictogramme(QColor(230, 120, 0));
    CriteresPunition& c = LP::Criteres();
    // Defaults are set only while the criteria are still blank. Criteria left from an earlier form
    // have natures or motives in them and are kept.
    if (c.Natures.Nombre == 0 && c.Objets.Nombre == 0) CriteresPunitionInitialiser(c, false);
    c.ParDateDemande = false;
    PanelTitre->SetColor(clRed);
    // The bar starts with no week; SynchroniserSemaines fills it from the execution period at the
    // first refresh.
    PreparerChoixSemainesAnnee(*DomainePunitionProgrammee, meDomaineCommeListe, TypeDomaineHebdomadaire{});
    ElargirLibelleSemainesDiscipline(*DomainePunitionProgrammee);
    DomainePunitionProgrammee->SurPreModificationDomaine = [this](TObject*, int) { DomaineSurPreModificationDomaine(); };
    DomainePunitionProgrammee->SurPostModificationDomaine = [this](TObject*, int) { DomaineSurPostModificationDomaine(); };
    DomainePunitionProgrammee->SurAccederInfoFantome = [](TObject*, int i) {
        std::string t;
        SemaineEnTexte(i, t);
        return t;
    };
    // TColor stores blue in the high byte and red in the low one: 0x00FF00 is green for a B week
    // and 0x00FFFF is yellow, not cyan, for the others.
    DomainePunitionProgrammee->SurCouleurCelluleActive = [](TObject*, int s) { return TColor(EstSemaineB(s) ? 0x00FF00 : 0x00FFFF); };
    DomainePunitionProgrammee->SurCouleurCelluleInerte = [this](TObject*, int s) {
        const TCustomDomaine* d = DomainePunitionProgrammee->LireDomaine(1);
        // Grey marks cells past week 55 and weeks that are not active in the domain. The remaining
        // unselected weeks take a darker shade of the colour they would have when selected.
        if (s > 55 || (d && !d->SemainesActives.Contient(s))) return TColor(0xC0C0C0);
        return TColor(EstSemaineB(s) ? 0x008000 : 0x008080);
    };
    // A teacher has no choice of requester, because Remplir restricts the rows to the teacher who
    // is connected.
    if (ModeEnseignant())
        for (QWidget* w : std::initializer_list<QWidget*>{BtnSelectionDemandeur, LabelDemandeur, LabelDemandeursChoisis}) w->hide();
    BtnSelectionClasses->OnClick = [this](TObject*) { BtnSelectionClassesClick(); };
    BtnSelectionDemandeur->OnClick = [this](TObject*) { BtnSelectionDemandeurClick(); };
    BtnSelctionMotif->OnClick = [this](TObject*) { BtnSelctionMotifClick(); };
    BrancherListe();
    EnCreation = false;
}

// ---------------------------------------------------------------- criteria and title

void TFicheAffListePunitionProg::ActualiserCriteres() {
    CriteresPunition& c = LP::Criteres();
    std::vector<std::string> noms;
    // LongSet is indexed from 1 to Nombre inclusive.
    for (uint32_t i = 1; i <= c.Classes.Nombre; ++i) {
        std::string nom;
        LireNomClasse(c.Classes[i], nom);
        noms.push_back(nom);
    }
    LP::AfficherLibelle(LabelClassesChoisies, noms, ModeEnseignant() ? ClassesCompterActives() : ClassesCompterNonHistoriques(),
                       "EcnAffRecapRepasAbsRetToutes");
    // a kind the base has no nature for is not offered
    CBTIG->setVisible(NaturePunitionDeGenre(kGenrePunitionTIG) != 0);
    CBRetenue->setVisible(NaturePunitionDeGenre(kGenrePunitionRetenue) != 0);
    // Hiding a box is not enough: a hidden box that stayed ticked would still count in the title
    // and in the collection of natures below.
    if (NaturePunitionDeGenre(kGenrePunitionTIG) == 0) CBTIG->setChecked(false);
    if (NaturePunitionDeGenre(kGenrePunitionRetenue) == 0) CBRetenue->setChecked(false);
    // The natures are derived again at each refresh, so whatever the set held before is dropped.
    // With both boxes clear it stays empty and Remplir makes an empty list.
    LongSetVider(c.Natures);
    LP::CollecteGenres collecte{&c.Natures, CBTIG->isChecked(), CBRetenue->isChecked()};
    if (collecte.TIG || collecte.Retenue) NaturesPunitionParcourir(LP::CollecterNature, &collecte);
    const uint32_t demandeurs = c.Aucun.Nombre + c.Professeurs.Nombre + c.Personnels.Nombre;
    // The extra 1 is the entry for punishments without a requester, counted on the other side by
    // c.Aucun. With 40 staff and 60 teachers the total is 101, and three chosen teachers give
    // "(3/101)". Reaching or passing the total shows the label for all.
    const uint32_t totalDemandeurs = CompterAgentsSaufInspecteurs() + ProfesseursCompterNonHistoriques() + 1;
    if (demandeurs >= totalDemandeurs) LabelDemandeursChoisis->SetCaption("(" + TraduireCle("EcnAffListePunitionTous") + ")");
    else LabelDemandeursChoisis->SetCaption("(" + std::to_string(demandeurs) + "/" + std::to_string(totalDemandeurs) + ")");
    LabelDemandeursChoisis->SetHint(LabelDemandeursChoisis->Caption());
    noms.clear();
    for (uint32_t i = 1; i <= c.Objets.Nombre; ++i) {
        // Identifier 0 stands for punishments without a motive and has no record to read, so it
        // takes a translated label.
        if (c.Objets[i] == 0) {
            noms.push_back(TraduireCle("EcnAffListePunitionSansMotif"));
            continue;
        }
        // A motive that can no longer be read adds no name to the label.
        if (const auto o = LireEnregistrement<ObjetDossier>(c.Objets[i])) noms.push_back(o->Libelle.Texte());
    }
    // The total includes one more than the recorded motives, for the entry without a motive.
    LP::AfficherLibelle(LabelMotifsChoisis, noms, ObjetsDossierCompter(0) + 1, "EcnAffListePunitionTous");
}

// Composes the title from the ticked kinds and the number of rows. The count comes from the
// designated row set, so this is called after Remplir. With no kind ticked the title asks for one
// instead of showing a count.
void TFicheAffListePunitionProg::ActualiserTitre() {
    const bool tig = CBTIG->isChecked(), retenues = CBRetenue->isChecked();
    if (!tig && !retenues) {
        PanelTitre->SetCaption(TraduireCle("EcnAffListePunitionProgSelectionnezUnGenre"));
        return;
    }
    std::string t = " ";
    if (tig) {
        t += TraduireCle("EcnAffListePunitionProgTitreTIG");
        if (retenues) t += " " + TraduireCle("EcnAffListePunitionProgEt") + " " + TraduireCle("EcnAffListePunitionProgTitreRetenues");
        t += " " + TraduireCle("EcnAffListePunitionProgTitreProgrammes");
    } else {
        t += TraduireCle("EcnAffListePunitionProgTitreRetenues") + " " + TraduireCle("EcnAffListePunitionProgTitreProgrammees");
    }
    PanelTitre->SetCaption(t + " (" + std::to_string(LignesPunitionsNombre()) + " " + TraduireCle("EcnAffListePunitionProgPunitions") + ")");
}

// Full refresh, in a fixed order: the week bar follows the period, the criteria produce the
// natures, the rows are built from them, and the title then counts the rows. Moving Remplir ahead
// of the first ActualiserCriteres would build the list for the boxes' previous state.
void TFicheAffListePunitionProg::Actualiser() {
    SynchroniserSemaines();
    ActualiserCriteres();
    Remplir(true);
    ActualiserCriteres();
    ActualiserTitre();
    BtnAfficherInterfaceSaisie->SetEnabled(ListePunitionsProg->NombreLignesSelectionnees() > 0);
}

// Fills the grid. With `reconstruire` the rows are rebuilt from the criteria and sorted; without
// it the existing rows are only shown again, and nothing happens when there are none.
void TFicheAffListePunitionProg::Remplir(bool reconstruire) {
    if (!LP::etat.Lignes && !reconstruire) return;
    PositionLue = 0;
    LigneLue.reset();
    if (reconstruire) {
        // The build, sort and count functions take no row set as argument. This call points them
        // at the screen's own rows.
        DesignerLignesPunitions(&LP::etat.Lignes);
        PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [] {
            CriteresPunition& c = LP::Criteres();
            // pupils are taken by their membership over the execution period, as the rows are
            c.ParDateDemande = false;
            // No nature wanted: an empty row set is created, so that etat.Lignes can still be
            // tested and counted, and the build by class is skipped.
            if (c.Natures.Nombre == 0) {
                CreerLignesPunitions();
                return;
            }
            if (!ModeEnseignant()) return ConstruireLignesPunitionsClasses(c);
            // The teacher's restriction is applied to a copy, which leaves the shared requester
            // criteria unchanged. The copy's three requester sets are initialised afresh, filled
            // with the connected teacher alone and freed after the build. Its other sets are those
            // copied from `c`, so they are not freed here.
            CriteresPunition siennes = c;
            for (LongSet* e : {&siennes.Aucun, &siennes.Professeurs, &siennes.Personnels}) LongSetInitialiser(*e);
            siennes.AvecDemandeurs = true;
            LongSetAjouter(ProfesseurConnecte, siennes.Professeurs);
            ConstruireLignesPunitionsClasses(siennes);
            for (LongSet* e : {&siennes.Aucun, &siennes.Professeurs, &siennes.Personnels}) LongSetLiberer(*e);
        });
        // Sorted before any selection is restored, because the selection is made by position and
        // sorting moves the rows.
        TrierLignesPunitions(ListePunitionsProg->LireColonneTri(1), ListePunitionsProg->LireColonneTri(2));
    }
    // Positions now designate other punishments, so a row cached during the build must not be
    // served to the painting code.
    PositionLue = 0;
    LigneLue.reset();
    const int n = int(LignesPunitionsNombre());
    ListePunitionsProg->DefinirNombreLignes(n, 2, 0);
    // At docking the selection comes from the shared set of identifiers. Each is turned into its
    // position in the new rows, and a punishment that is not in this list is passed over.
    if (LP::etat.EnAffichage) {
        ListePunitionsProg->ViderSelection();
        for (uint32_t i = 1; i <= PunitionsSelectionnees.Nombre; ++i)
            if (const uint32_t p = PositionLignePunition(PunitionsSelectionnees[i])) ListePunitionsProg->SelectionnerLigne(int(p));
        ListePunitionsProg->MontrerSelection();
        ActualiserSaisie();
    } else if (ListePunitionsProg->NombreLignesSelectionnees() > 0 && ListePunitionsProg->LigneSelectionnee(1) > n) {
        ListePunitionsProg->ViderSelection();
    }
    DisposerSaisie();
    ListePunitionsProg->Invalidate();
}

// The dialog works on a copy of the classes, so cancelling leaves the criteria as they were. The
// copy is freed on both paths.
void TFicheAffListePunitionProg::BtnSelectionClassesClick() {
    LongSet choisies{};
    LongSetInitialiser(choisies);
    LongSetReunir(LP::Criteres().Classes, choisies);
    if (SelectionnerClassesDansListe(choisies)) {
        LP::Recopier(choisies, LP::Criteres().Classes);
        // The selection holds line numbers, which would designate other punishments once the list
        // is rebuilt.
        ListePunitionsProg->ViderSelection();
        ConstruireAffListePunitionProg();
    }
    LongSetLiberer(choisies);
}

void TFicheAffListePunitionProg::BtnSelectionDemandeurClick() {
    // The dialog receives the criteria themselves, not a copy. Any answer other than 1 ends here
    // without a rebuild.
    if (ChoisirDemandeurs(LP::Criteres()) != 1) return;
    ListePunitionsProg->ViderSelection();
    ConstruireAffListePunitionProg();
}

void TFicheAffListePunitionProg::BtnSelctionMotifClick() {
    LongSet choisis{};
    LongSetInitialiser(choisis);
    LongSetReunir(LP::Criteres().Objets, choisis);
    // Same pattern as the classes: the criteria change only when the choice is accepted.
    if (SelectionnerObjetsDossier(choisis)) {
        LP::Recopier(choisis, LP::Criteres().Objets);
        ListePunitionsProg->ViderSelection();
        ConstruireAffListePunitionProg();
    }
    LongSetLiberer(choisis);
}

void TFicheAffListePunitionProg::CBChoixGenrePunitionClick() {
    if (EnCreation) return;
    ListePunitionsProg->ViderSelection();
    ConstruireAffListePunitionProg();
}

// ---------------------------------------------------------------- weeks

void TFicheAffListePunitionProg::SynchroniserSemaines() {
    TCustomDomaine* d = DomainePunitionProgrammee->LireDomaine(1);
    if (!d) return;
    const CriteresPunition& c = LP::Criteres();
    const double y = std::trunc(OrigineGrille());
    const int32_t premiere = std::clamp(LP::SemaineDeLaDate(c.ExecuteDe), 1, 53);
    // Moves forward while the last day of the week, y + 7 × week − 1, falls before the end of the
    // period. For a period from day 3 to day 17 after the origin, weeks 1 and 2 end on days 6 and
    // 13, both too early, and week 3 ends on day 20: the bar shows weeks 1 to 3.
    int32_t derniere = premiere;
    while (derniere < 53 && y + 7.0 * derniere - 1 < std::trunc(c.ExecuteA)) ++derniere;
    TypeDomaineHebdomadaire semaines{};
    for (int32_t s = premiere; s <= derniere; ++s) semaines.Ajouter(s);
    d->DefinirDomaine(semaines);
    DomainePunitionProgrammee->Invalidate();
}

// Runs before the bar changes and remembers the last selected week. Once the user has cleared the
// bar that information is gone from the domain.
void TFicheAffListePunitionProg::DomaineSurPreModificationDomaine() {
    const TCustomDomaine* d = DomainePunitionProgrammee->LireDomaine(1);
    LP::etat.SemaineAvant = {};
    if (d && !d->Domaine.EstVide()) LP::etat.SemaineAvant.Ajouter(TMethodesDomaine::DerniereSemaine(d->Domaine));
}

// Turns the weeks chosen on the bar into the execution period. An emptied bar falls back on the
// week remembered beforehand; with none remembered the period stays as it is.
void TFicheAffListePunitionProg::DomaineSurPostModificationDomaine() {
    TCustomDomaine* d = DomainePunitionProgrammee->LireDomaine(1);
    if (!d) return;
    ListePunitionsProg->ViderSelection();
    TypeDomaineHebdomadaire choisies = d->Domaine;
    if (choisies.EstVide()) choisies = LP::etat.SemaineAvant;
    if (choisies.EstVide()) return;
    const int32_t premiere = TMethodesDomaine::PremiereSemaine(choisies), derniere = TMethodesDomaine::DerniereSemaine(choisies);
    // A period has no holes, so the gaps are filled: clicking weeks 4 and 7 gives 4, 5, 6 and 7.
    // The bar is updated to show what is really used.
    TypeDomaineHebdomadaire continues{};
    for (int32_t s = premiere; s <= derniere; ++s) continues.Ajouter(s);
    d->DefinirDomaine(continues);
    const CalendrierBase cal = LireCalendrier();
    const double y = std::trunc(OrigineGrille());
    // From the first day of the first week to the last day of the last, kept within the calendar's
    // bounds. With the origin at day 1000, weeks 2 and 3 give 1007 to 1020; if the calendar ends
    // on day 1015, the period ends there too.
    const double debut = std::max(y + 7.0 * (premiere - 1), std::trunc(cal.PremierJour));
    const double fin = std::min(y + 7.0 * derniere - 1, std::trunc(cal.DernierJour));
    // When the period chooser is docked the new dates go to it, so that it does not keep showing
    // the old ones. Without it, the function registered as its callback is called directly.
    if (PanelPeriodeAbsenceAncre) ActualiserPanelPeriodeAbsence(PeriodeDates{debut, fin});
    else LP::ModificationPeriodeSanction(nullptr, PeriodeDates{debut, fin});
}

// ---------------------------------------------------------------- selection, entry window, deletion

void TFicheAffListePunitionProg::ListePunitionSurSelection() {
    if (!LP::etat.Lignes) return;
    LongSetVider(PunitionsSelectionnees);
    std::vector<uint32_t> eleves;
    uint32_t derniere = 0;
    for (int i = 1; i <= ListePunitionsProg->NombreLignesSelectionnees(); ++i)
        if (const auto l = LignePunitionALaPosition(uint32_t(ListePunitionsProg->LigneSelectionnee(i)))) {
            LongSetAjouter(l->Punition, PunitionsSelectionnees);
            // Each pupil is kept once, in the order of selection: two detentions of the same pupil
            // give one entry.
            if (std::find(eleves.begin(), eleves.end(), l->Eleve) == eleves.end()) eleves.push_back(l->Eleve);
            derniere = l->Punition;
        }
    ElevesCourants() = eleves;
    // Done only when at least one row was found and the table is open; otherwise the current
    // record does not move.
    if (derniere && UnitePunitions().Table()) StockageAllerAuRecord(UnitePunitions().Table(), derniere);
    ActualiserSaisie();
}

// Gives the entry window the last selected row as its reference and the fields common to the
// selection. Nothing is computed while the window is off (mode 0) or nothing is selected, but the
// layout is redone in each case.
void TFicheAffListePunitionProg::ActualiserSaisie() {
    const bool choisie = ListePunitionsProg->NombreLignesSelectionnees() > 0;
    BtnAfficherInterfaceSaisie->SetEnabled(choisie);
    if (ModeFicheSaisiePunition != 0 && choisie) {
        const ChampsCommunsPunitions champs = CalculerChampsCommunsPunitions(PunitionsSelectionnees);
        LignePunition ligne{};
        if (LP::LigneCourante(ligne)) AfficherSaisiePunitions(ligne, PunitionsSelectionnees, champs);
    }
    DisposerSaisie();
}

// Lays out the entry window and the list for the mode: 0 is closed, 1 docked at the right, 2
// floating. Only a docked, visible panel with a selection takes any width; in the other cases the
// right-hand panel shrinks to 0.
void TFicheAffListePunitionProg::DisposerSaisie() {
    QWidget* panneau = PanneauSaisiePunition();
    int largeur = 0;
    if (ModeFicheSaisiePunition == 1 && ListePunitionsProg->NombreLignesSelectionnees() > 0 && panneau && !panneau->isHidden()) {
        largeur = panneau->width() + 15;
        panneau->move(panneau->x(), 5);
    }
    PanelInterfaceDeSaisie->SetWidth(largeur);
    ScrollBoxInterfaceDeSaisie->setGeometry(0, 0, largeur, PanelInterfaceDeSaisie->Height());
    // hidden, the window is shown again by the next selection it is given
    if (ModeFicheSaisiePunition == 0 && panneau) panneau->hide();
    // floating, the window shows only while lines of one nature are selected (the panel is hidden
    // for mixed natures)
    if (TFicheSaisiePunition* s = FicheSaisiePunition(); s && FicheSaisiePunitionCreee() && ModeFicheSaisiePunition == 2)
        s->setVisible(ListePunitionsProg->NombreLignesSelectionnees() > 0 && panneau && !panneau->isHidden());
    // The list is as wide as its columns plus 24 pixels but no wider than its host: 776 pixels of
    // columns give 800, or 700 in a host of 700. The lower bound of 0 avoids negative sizes while
    // the host is still very small.
    const int colonnes = ListePunitionsProg->CalculerLargeurTotale() + 24;
    ListePunitionsProg->SetBounds(0, 0, std::max(0, std::min(colonnes, PanelFondListe->Width())), std::max(0, PanelFondListe->Height()));
}

void TFicheAffListePunitionProg::BtnAfficherInterfaceSaisieClick() {
    // The previous mode is kept because the button also closes a floating window: Disposer shows
    // it down for mode 2, so a click releases it and gives 0. Only an opening from mode 0 has to
    // fill the window.
    const int avant = ModeFicheSaisiePunition;
    // Set before ActualiserSaisie, which fills nothing while the mode is 0.
    ModeFicheSaisiePunition = BtnAfficherInterfaceSaisie->Down() ? 1 : 0;
    if (avant == 0) {
        // the window takes the last selected line as its reference
        const int n = ListePunitionsProg->NombreLignesSelectionnees();
        if (n > 0)
            if (const auto l = LignePunitionALaPosition(uint32_t(ListePunitionsProg->LigneSelectionnee(n))))
                if (UnitePunitions().Table()) StockageAllerAuRecord(UnitePunitions().Table(), l->Punition);
        ActualiserSaisie();
    }
    AppliquerModeFicheSaisiePunition(true);
    DisposerSaisie();
}

void TFicheAffListePunitionProg::ListePunitionSurSuppression() {
    // Tested again here, although the list already asks Modifiable before it accepts a deletion
    // request.
    if (!Modifiable() || !LP::etat.Lignes) return;
    LongSet choisies{};
    LongSetInitialiser(choisies);
    // Identifiers are collected first: deletion works on punishments, and line numbers lose their
    // meaning as soon as the rows change.
    for (int i = 1; i <= ListePunitionsProg->NombreLignesSelectionnees(); ++i)
        if (const auto l = LignePunitionALaPosition(uint32_t(ListePunitionsProg->LigneSelectionnee(i)))) LongSetAjouter(l->Punition, choisies);
    // If nothing was deleted, the selection and the list stay as they are. Otherwise both the
    // list's selection and the shared set are emptied before the rebuild, so no deleted punishment
    // stays selected.
    if (SupprimerPunitionsChoisiesEnPlace(choisies)) {
        ListePunitionsProg->ViderSelection();
        LongSetVider(PunitionsSelectionnees);
        ConstruireAffListePunitionProg();
    }
    LongSetLiberer(choisies);
}

// Sorts again after a click on a title. It does nothing during docking, where Remplir sorts by
// itself once the rows exist.
void TFicheAffListePunitionProg::ListePunitionsProgSurTrierColonnes() {
    if (LP::etat.EnAffichage || !LP::etat.Lignes) return;
    uint32_t premiere = 0;
    if (ListePunitionsProg->NombreLignesSelectionnees() > 0)
        if (const auto l = LignePunitionALaPosition(uint32_t(ListePunitionsProg->LigneSelectionnee(1)))) premiere = l->Punition;
    ListePunitionsProg->ViderSelection();
    TrierLignesPunitions(ListePunitionsProg->LireColonneTri(1), ListePunitionsProg->LireColonneTri(2));
    PositionLue = 0;
    LigneLue.reset();
    if (const uint32_t p = premiere ? PositionLignePunition(premiere) : 0) {
        ListePunitionsProg->SelectionnerLigne(int(p));
        ListePunitionsProg->MontrerSelection();
    }
    ListePunitionsProg->Invalidate();
}

// Reads the given punishments again and makes them the selection, without rebuilding the list. A
// punishment that has no row is left out of the selection.
void TFicheAffListePunitionProg::Recharger(const LongSet& punitions) {
    if (!LP::etat.Lignes) return;
    ListePunitionsProg->ViderSelection();
    for (uint32_t i = 1; i <= punitions.Nombre; ++i) {
        ActualiserLignePunition(punitions[i]);
        if (const uint32_t p = PositionLignePunition(punitions[i])) ListePunitionsProg->SelectionnerLigne(int(p));
    }
    // The cache must go before the selection handler and the repaint, since the rows just changed
    // under the same positions.
    PositionLue = 0;
    LigneLue.reset();
    ListePunitionSurSelection();
    Remplir(false);
}

// ---------------------------------------------------------------- columns

const LignePunition* TFicheAffListePunitionProg::LigneDeLaRangee(int rangee) {
    // Positions count from 1 after the title rows. With two fixed rows, grid row 2 is position 1,
    // while rows 0 and 1 give −1 and 0 and are refused.
    const int p = rangee - ListePunitionsProg->Liste->FixedRows() + 1;
    if (p < 1 || !LignesPunitions()) return nullptr;
    if (PositionLue != uint32_t(p)) {
        LigneLue = LignePunitionALaPosition(uint32_t(p));
        // The position is stored even when nothing was found, so a missing row is not looked up
        // again for each cell.
        PositionLue = uint32_t(p);
    }
    return LigneLue ? &*LigneLue : nullptr;
}

// Declares the columns afresh at each docking, which also takes account of the current editing
// rights. It must run before Actualiser, because the first sort reads the sort columns set at the
// end.
void TFicheAffListePunitionProg::DeclarerColonnes() {
    auto* l = ListePunitionsProg->Liste;
    ListePunitionsProg->ViderSelection();
    ListePunitionsProg->SupprimerColonnes();
    for (const LP::Colonne& col : LP::kColonnes) {
        // The closures keep this pointer after the loop. That is sound because it designates an
        // entry of the constant table and not the loop's own variable.
        const LP::Colonne* c = &col;
        ListePunitionsProg->AjouterColonne(
            col.Nom, col.Largeur,
            [c](TVyxCustomList* liste, int x, int row, TRect& r, TListVyxDrawState) { LP::DessinerTitre(liste, x, row, r, *c); }, nullptr,
            [this, c](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState e) { LP::DessinerCellule(*this, liste, row, r, e, *c); },
            col.Editeur == LP::E::Aucune ? TEditionColonne()
                                        : TEditionColonne([this, c](TVyxCustomList* liste, int x, int row, TypeToucheDeValidation& touche, bool& continuer) {
                                              // Editer carries out the whole change itself, so the
                                              // list is told not to go on with its own editing.
                                              continuer = false;
                                              // The rights are tested when the cell is opened, not
                                              // just when the columns were declared.
                                              if (!Modifiable()) return;
                                              LP::Editer(*this, c->Editeur, liste, x, row, touche);
                                          }),
            "");
        ListePunitionsProg->DefinirColonneNommeeEditable(col.Nom, col.Editeur != LP::E::Aucune);
    }
    // Neighbouring cells given the same number share one title. Row 0 takes the group number. In
    // row 1 grouped columns get distinct numbers from 101 upwards, so each keeps its own title,
    // and ungrouped columns get 0 as in row 0, which joins both rows.
    int rang = 100;
    for (const LP::Colonne& col : LP::kColonnes) {
        l->FusionnerCellule(col.Nom, col.Groupe, 0);
        l->FusionnerCellule(col.Nom, col.Groupe ? ++rang : 0, 1);
    }
    // Both title rows must exist before they are declared fixed.
    if (l->RowCount() < 2) l->SetRowCount(2);
    l->SetFixedRows(2);
    l->SetFixedCols(2);
    l->EcrireHauteurLigne(1, 26);
    l->SetVyxOptions(Modifiable() ? TVyxOptions(AvecMultiSelec | AvecSuppression | AvecModification) : TVyxOptions(0));
    ListePunitionsProg->DefinirLibelleTri(1, TraduireCle("TvlConstTri1A"));
    ListePunitionsProg->DefinirLibelleTri(2, TraduireCle("TvlConstTri2A"));
    // The default order is by the third displayed column, then the first. At this point that is
    // the table's own order: execution date, then class.
    ListePunitionsProg->DefinirColonneTri(1, ListePunitionsProg->LireNomColonneAffichee(3));
    ListePunitionsProg->DefinirColonneTri(2, ListePunitionsProg->LireNomColonneAffichee(1));
}

// Flips one block: tag 0 is bit 1 and tag 1 is bit 2. From 7, tag 1 gives 7 ^ 2 = 5, which hides
// the supervisor and the place. Bit 4 is not reached from here.
void TFicheAffListePunitionProg::BtnAfficherBlocClick(int tag) {
    BlocsListePunitionProg ^= tag == 0 ? 1 : 2;
    AppliquerBlocs();
}

// Brings columns and buttons into line with the mask. The mask is global, so the choice survives
// undocking and is applied again after the columns are redeclared.
void TFicheAffListePunitionProg::AppliquerBlocs() {
    for (const LP::Colonne& col : LP::kColonnes)
        if (col.Bit != 0 && ListePunitionsProg->LireNumeroColonne(col.Nom) > 0)
            ListePunitionsProg->AfficherColonneNommee(col.Nom, (BlocsListePunitionProg & col.Bit) != 0);
    // The buttons work in reverse: down means that the block is folded away.
    BtnAfficherBloc1->SetDown((BlocsListePunitionProg & 1) == 0);
    BtnAfficherBloc2->SetDown((BlocsListePunitionProg & 2) == 0);
    PositionLue = 0;
    LigneLue.reset();
    ListePunitionsProg->Invalidate();
    // Showing or hiding columns changes the total width, from which the list's own width is
    // computed.
    Disposer();
}

// Sets the widths for the main window's width class, from 1 to 10, replacing those given in
// kColonnes. Class 4 reads index 3: 70 pixels for the dates, 50 for the hours. A class outside the
// range takes the nearest end of the tables.
void TFicheAffListePunitionProg::DimensionnerColonnes(int classe) {
    const int i = std::clamp(classe, 1, 10) - 1;
    static constexpr int kClasse[10] = {90, 90, 100, 100, 100, 100, 100, 100, 100, 100};
    static constexpr int kEleve[10] = {90, 90, 120, 120, 120, 120, 120, 120, 120, 120};
    static constexpr int kDates[10] = {50, 50, 60, 70, 70, 70, 70, 80, 80, 80};
    static constexpr int kHeures[10] = {40, 40, 50, 50, 50, 50, 50, 50, 50, 50};
    static constexpr int kPersonnes[10] = {75, 75, 85, 85, 85, 85, 85, 85, 90, 90};
    static constexpr int kLieu[10] = {80, 80, 100, 100, 100, 100, 100, 100, 100, 100};
    static constexpr int kTache[10] = {200, 200, 220, 220, 220, 220, 220, 220, 220, 220};
    static constexpr int kMotif[10] = {80, 80, 90, 90, 90, 90, 90, 90, 90, 90};
    const struct {
        const char* nom;
        int largeur;
    } largeurs[] = {{"ColNomClasse", kClasse[i]},      {"ColNomEleve", kEleve[i]},         {"ColDateExecution", kDates[i]},
                    {"ColDateRealisation", kDates[i]}, {"ColHeureExecution", kHeures[i]},  {"ColDureePunition", kHeures[i]},
                    {"ColSurveillant", kPersonnes[i]}, {"ColDemandeurPunition", kPersonnes[i]}, {"ColLieu", kLieu[i]},
                    {"ColTAF", kTache[i]},             {"ColGenrePunition", 80},           {"ColMotifPunition", kMotif[i]},
                    {"ColEffectuee", 35}};
    for (const auto& c : largeurs)
        if (ListePunitionsProg->LireNumeroColonne(c.nom) > 0) ListePunitionsProg->EcrireLargeurColonneNommee(c.nom, c.largeur);
}

void TFicheAffListePunitionProg::BrancherListe() {
    auto* l = ListePunitionsProg;
    // Moving through the list needs no cursor: both callbacks just say whether a row exists at
    // that grid line. The hooks that save and restore pointers are therefore empty.
    l->SurAccederAuPremier = [this](TObject*, TListCoord c) { return LigneDeLaRangee(c.Y) != nullptr; };
    l->SurAvancer = [this](TObject*, TListCoord c) { return LigneDeLaRangee(c.Y) != nullptr; };
    l->SurSauverPointeurs = [](TObject*) {};
    l->SurRestaurerPointeurs = [](TObject*) {};
    l->SurSelection = [this](TObject*) { ListePunitionSurSelection(); };
    l->SurRequeteSuppression = [this](TObject*, TListCoord) { return Modifiable(); };
    l->SurSuppression = [this](TObject*) { ListePunitionSurSuppression(); };
    l->SurTrierColonnes = [this](TObject*, TypeTrisChanges) { ListePunitionsProgSurTrierColonnes(); };
    l->SurInverserTri = [this](TObject*, TypeTrisChanges) { ListePunitionsProgSurTrierColonnes(); };
    // Typed search on the first sort column, starting from the current line converted to a
    // position counted from 1. It answers −1 while there are no rows.
    l->SurParseur = [this](TObject*, const std::string& texte) {
        if (!LP::etat.Lignes) return -1;
        const int courante = ListePunitionsProg->Liste->Courante().Y - ListePunitionsProg->Liste->FixedRows() + 1;
        return RangeeTapeePunitions(ListePunitionsProg->LireColonneTri(1), courante, texte);
    };
    l->SurAccederInfoFantome = [this](TObject*, int, int row) {
        // The title rows give position 0 or less, brought to 0, for which no row is expected and
        // the text stays empty.
        const auto ligne = LignePunitionALaPosition(uint32_t(std::max(0, row - ListePunitionsProg->Liste->FixedRows() + 1)));
        if (!ligne) return std::string();
        std::string t;
        PunitionDonnerLibelleGenre(uint8_t(ligne->Genre), true, t);
        return t + " " + TraduireCle("EcnAffListePunitionDe") + " " + ligne->NomEleve.Texte();
    };
    l->Liste->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
        // The second press of a double click is ignored; otherwise it would undo the toggle made
        // by the first.
        if (b != TMouseButton::mbLeft || (s & ssDouble)) return;
        const TListCoord cellule = ListePunitionsProg->Liste->CelluleSousSouris(x, y);
        // Only the first title row folds blocks; clicks below it are left alone here.
        if (cellule.Y != 0 || cellule.X < 0) return;
        // a click on a group's title shows or hides its block
        if (const LP::Colonne* c = LP::ColonneNommee(ListePunitionsProg->LireNomColonneAffichee(cellule.X + 1))) {
            // Group 3 flips bit 1 and group 2 flips bit 2, as in DessinerTitre. The pupil columns
            // and those without a group do nothing.
            if (c->Groupe == 3) BlocsListePunitionProg ^= 1;
            else if (c->Groupe == 2) BlocsListePunitionProg ^= 2;
            else return;
            AppliquerBlocs();
        }
    };
    l->Liste->OnMouseMove = [this](TObject*, TShiftState e, int x, int y) {
        AfficherInfoFantomeListeTriee(ListePunitionsProg, e, x, y, [this](int colonne, int ligne, std::string& nom) {
            nom = ListePunitionsProg->LireNomColonneAffichee(colonne);
            ListePunitionsProg->Liste->SetHint(TexteBulle(colonne, ligne));
        });
    };
}

// Text of the tooltip. Here `row` is already a position counted from 1, unlike LigneDeLaRangee,
// which takes a grid row. The row is read directly, so hovering does not disturb the painting
// cache. Columns without a text of their own show the cell's text, useful when it is cut off.
std::string TFicheAffListePunitionProg::TexteBulle(int col, int row) {
    const std::string nom = ListePunitionsProg->LireNomColonneAffichee(col);
    const auto l = row >= 1 ? LignePunitionALaPosition(uint32_t(row)) : std::nullopt;
    if (!l) return {};
    if (nom == "ColNomEleve") return l->NomEleve.Texte() + " ";
    if (nom == "ColDateExecution")
        return l->DateExecution > 0 ? "    " + FormaterDateHeure("dddd d mmmm", TDateTime(l->DateExecution)) + " " : std::string();
    if (nom == "ColGenrePunition") {
        std::string t;
        PunitionDonnerLibelleGenre(uint8_t(l->Genre), true, t);
        return t;
    }
    if (nom == "ColEffectuee") {
        // Same order of decision as the picture in DessinerCellule, plus a text for the case
        // without a picture: no state and no execution date, so still to be scheduled.
        if (l->Etat == 2) return TraduireCle("EcnAffListePunitionPunitionNonEffectuee");
        if (l->Etat == 1) return TraduireCle("EcnAffListePunitionPunitionEffectuee");
        if (l->DateExecution > 0)
            return TraduireCle(LP::Aujourdhui() > std::trunc(l->DateExecution) ? "EcnAffListePunitionPunitionDateDepassee"
                                                                               : "EcnAffListePunitionPunitionProgrammee");
        return TraduireCle("EcnAffListePunitionPunitionAProgrammer");
    }
    return LP::TexteCellule(*l, nom);
}

// ---------------------------------------------------------------- layout and docking

void TFicheAffListePunitionProg::Disposer() {
    const int classe = DispositionFenetrePrincipale ? std::clamp(DispositionFenetrePrincipale->ClasseLargeur, 1, 10) : 4;
    BtnAfficherInterfaceSaisie->SetDown(ModeFicheSaisiePunition != 0);
    DimensionnerColonnes(classe);
    DisposerSaisie();
    ListePunitionsProg->Disposer();
    QWidget* boutons = BoutonsPagePunitions();
    // The page's buttons are lent to one title at a time. When they sit in this one the dates stop
    // 7 pixels before them; otherwise the title's right edge is the limit. With buttons at x = 800
    // and a panel of 418, the left edge is 800 − 418 − 7 = 375.
    const int droite = boutons && boutons->parent() == PanelTitre ? boutons->x() : PanelTitre->Width();
    PanelDates->SetLeft(std::max(0, droite - PanelDates->Width() - 7));
}

namespace {
namespace ListePunitionsProgrammeesLocal {

// The docking life cycle, built once by a lambda called on the spot. The screen receives the
// addresses of `fiche` and etat.Affiche, so these must be defined earlier in the file. What the
// display hook takes, such as the rows, the page buttons, the entry window and the period chooser,
// is given back by the withdrawal and detachment hooks.
TEcranAncre<TFicheAffListePunitionProg> ecran = [] {
    using F = TFicheAffListePunitionProg;
    TEcranAncre<F> e(&fiche, &etat.Affiche);
    e.Panneaux = {&F::PanelFond};
    e.SuivreTailleHote = true;
    e.SurCreer = [](F& f, QWidget*, int32_t) {
        // Set before FormCreate, so code called from there already finds the form.
        fiche = &f;
        f.FormCreate();
    };
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        f.PanelFond->Hide();
        f.PanelFond->SetAlign(TAlign::alClient);
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        // Created first, since Actualiser can already fill the entry window when it restores a
        // selection. LigneCourante is passed as the way to obtain the reference row.
        CreerFicheSaisiePunition(ModeFicheSaisiePunition, false, f.ScrollBoxInterfaceDeSaisie,
                                 AppelantSaisiePunition{kListePunitionsProgrammees, [] {
                                                            // the window's pin moves it between docked and floating
                                                            if (!fiche) return;
                                                            fiche->DisposerSaisie();
                                                            fiche->ListePunitionsProg->Invalidate();
                                                        },
                                                        LigneCourante});
        DesignerLignesPunitions(&etat.Lignes);
        CriteresPunition& c = Criteres();
        // The lists of the page share one period. A valid one, with a start above 0 and an end not
        // before it, replaces this screen's dates; otherwise the criteria keep theirs. The
        // withdrawal hook writes the dates back for the next list.
        if (PeriodeListesDisciplineDe > 0 && PeriodeListesDisciplineA >= PeriodeListesDisciplineDe) {
            c.ExecuteDe = PeriodeListesDisciplineDe;
            c.ExecuteA = PeriodeListesDisciplineA;
        }
        // The order counts: the columns give the sort keys that Actualiser uses, and
        // AppliquerBlocs needs the columns to exist before it can hide any. The final Disposer
        // comes after the buttons are borrowed, because the dates are placed against them.
        f.DeclarerColonnes();
        f.Actualiser();
        f.AppliquerBlocs();
        EmprunterBoutonsPagePunitions(f.PanelTitre);
        AfficherPanelPeriodeAbsence(f.PanelDates, PeriodeDates{c.ExecuteDe, c.ExecuteA}, clWhite, ModificationPeriodeSanction);
        f.PanelFond->Show();
        f.Disposer();
    };
    e.SurRetirer = [](F& f) {
        f.PanelFond->Hide();
        PeriodeListesDisciplineDe = Criteres().ExecuteDe;
        PeriodeListesDisciplineA = Criteres().ExecuteA;
        // The rows are freed while they are still the designated set. With the pointer cleared
        // first, the call would no longer know which rows to free.
        LibererLignesPunitions();
        DesignerLignesPunitions(nullptr);
        // The cached row came from the rows just freed and must not be shown at the next docking.
        f.PositionLue = 0;
        f.LigneLue.reset();
        DeselectionnerVueRessource();
    };
    e.SurDetacher = [](F&) {
        // The buttons, the entry window and the period chooser are shared with other screens, so
        // they are released when this one is detached.
        RendreBoutonsPagePunitions();
        FermerFicheSaisiePunition();
        RetirerPanelPeriodeAbsence();
    };
    e.SurRendre = [](F& f) { f.PanelFond->Show(); };
    e.SurRedimensionner = [](F& f, QWidget*) { f.Disposer(); };
    e.SurActualiser = [](F& f, int32_t) {
        f.Actualiser();
        f.Disposer();
    };
    return e;
}();

} // namespace ListePunitionsProgrammeesLocal
} // namespace

// Docks the screen, or does nothing if it is already there. The flag is raised just for this call,
// so that the first fill restores the shared selection; later refreshes keep the list's own.
void ActiverAffListePunitionProg(QWidget* hote) {
    if (LP::etat.Affiche) return;
    LP::etat.EnAffichage = true;
    LP::ecran.Afficher(hote);
    LP::etat.EnAffichage = false;
}

void DesactiverAffListePunitionProg() {
    if (!LP::etat.Affiche) return;
    LP::ecran.Retirer();
}

// Entry point for a refresh after a change of criteria, period or data. It does nothing while the
// screen is not docked, so callers need not test for that.
void ConstruireAffListePunitionProg() {
    if (!LP::etat.Affiche) return;
    LP::ecran.Actualiser();
}

void DisposerAffListePunitionProg() { LP::ecran.Redimensionner(); }

bool AffListePunitionProgAffichee() { return LP::etat.Affiche && LP::fiche; }

// Replaces the content of `ensemble` with the selected punishments in selection order. It is
// emptied first, so the caller gets an empty set when the list is not docked or has no rows.
void LireSelectionPunitionsProgrammees(LongSet& ensemble) {
    LongSetVider(ensemble);
    TFicheAffListePunitionProg* f = AffListePunitionProgAffichee() ? LP::fiche : nullptr;
    if (!f || !LP::etat.Lignes) return;
    for (int i = 1; i <= f->ListePunitionsProg->NombreLignesSelectionnees(); ++i)
        if (const auto l = LignePunitionALaPosition(uint32_t(f->ListePunitionsProg->LigneSelectionnee(i)))) LongSetAjouterEnFin(l->Punition, ensemble);
}

// Describes what the print-out needs from the screen, or nothing when the list is not docked.
// Without `complete` only the kind of list is filled in. The complete form copies the rows, so the
// request no longer depends on the screen's row set.
std::optional<DemandeImpListesDiscipline> DemandeImpListePunitionsProgEcran(bool complete) {
    if (!AffListePunitionProgAffichee()) return std::nullopt;
    DemandeImpListesDiscipline d;
    d.Liste = kListeImpPunitionsProg;
    if (!complete) return d;
    TFicheAffListePunitionProg& f = *LP::fiche;
    d.Blocs = BlocsListePunitionProg;
    d.Enseignant = ModeEnseignant();
    d.Debut = LP::Criteres().ExecuteDe;
    d.Fin = LP::Criteres().ExecuteA;
    // Passed along so that overdue punishments are judged against the same day as on the screen.
    d.Aujourdhui = LP::Aujourdhui();
    d.ImagesEtat = {f.ImageReal, f.ImageNonReal, f.ImageProg, f.ImageRENORE};
    if (!LP::etat.Lignes) return d;
    // The count and the reads below use the designated set, which another list may have changed
    // since.
    DesignerLignesPunitions(&LP::etat.Lignes);
    const uint32_t n = LignesPunitionsNombre();
    for (uint32_t i = 1; i <= n; ++i)
        if (const auto l = LignePunitionALaPosition(i)) d.Punitions.push_back(*l);
    for (int i = 1; i <= f.ListePunitionsProg->NombreLignesSelectionnees(); ++i) {
        const int p = f.ListePunitionsProg->LigneSelectionnee(i);
        // The selection travels as positions in d.Punitions counted from 1; a line beyond the rows
        // is dropped.
        if (p >= 1 && uint32_t(p) <= n) d.Selection.push_back(uint32_t(p));
    }
    return d;
}

// Puts the state and the blocks back to their initial values and registers the screen as a view of
// the punishments page. It is to run before the page can show this view.
void InitialiserListePunitionsProgrammees() {
    LP::etat = {};
    BlocsListePunitionProg = 7;
    TVueCoquille vue;
    vue.Activer = [](QWidget* hote, int32_t) { ActiverAffListePunitionProg(hote); };
    vue.Desactiver = DesactiverAffListePunitionProg;
    vue.Actualiser = [](int32_t) { ConstruireAffListePunitionProg(); };
    vue.Redimensionner = DisposerAffListePunitionProg;
    InscrireVuePunitions(kVuePunitionsProgrammees, std::move(vue));
    // the list keeps its own period: the period chooser must know when it is docked
    InscrireEcranHorsAbsences(AffListePunitionProgAffichee);
}

void FinaliserListePunitionsProgrammees() {
    // The screen is closed first, while its hooks can still reach the rows. Withdrawing leaves no
    // row set designated, so the rows are designated again before whatever remains is freed.
    LP::ecran.Finaliser();
    DesignerLignesPunitions(&LP::etat.Lignes);
    LibererLignesPunitions();
    DesignerLignesPunitions(nullptr);
    LP::etat = {};
}

} // namespace tvl
