#include "marks/bulletins/EcnAffBulletin.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "controls/AdministrationPourEcrans.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/DialoguesPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/PanelEleves.h"
#include "marks/RefusDroits.h"
#include "marks/bulletins/EcnAffSaisieBulletin.h"
#include "marks/fiche/EcnAffichagePhoto.h"
#include "marks/bulletins/TitreBulletin.h"
#include "objectdb/Traduction.h"
#include "people/FicheDonnees.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "people/pupils/EcnEleve.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/NotesPourDonnees.h"
#include "tables/notes/DonneesBulletin.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/UniteTable.h"

namespace tvl {

using vcl::TRect;
using vcl::Rect;
using vcl::DT_LEFT;
using vcl::DT_RIGHT;
using vcl::DT_CENTER;

const std::array<const char*, kNombreColonnesBulletin> kNomsColonnesBulletin = {
    "ColAffichageMatiere", "ColAffichageVolumeHoraire", "ColAffichageCoeff", "ColAffichageNbDevoirs",
    "ColAffichageClassementEleve", "ColAffichageEvolutionEleve", "ColAffichageMoyenneAnnuelle",
    "ColAffichageRappelMoyenne1", "ColAffichageRappelMoyenne2", "ColAffichageNbPointsEleve", "ColAffichageMoyenneEleve",
    "ColAffichageMoyenneClasse", "ColAffichageMoyenneInf", "ColAffichageMoyenneSup", "ColAffichageAppreciation1",
    "ColAffichageAppreciation2", "ColAffichageAppreciation3"};

TFicheAffichageBulletin* FicheAffichageBulletin = nullptr;
bool AffichageBulletinOuvert = false;
int OngletAppreciationsBulletinMemorise = 2;

namespace {

TDonneesBulletin gDonnees;
// From the card's preparation to its release, while the screen is shown.
bool gDonneesPretes = false;
// The host is the pupil file (the data tab).
bool gFicheEleve = false;
QPointer<QWidget> gHote;
bool gPeriodeAncree = false;
std::vector<std::string> gTitres;
// The rectangle of the cell being filled through the assistant; empty outside such an entry.
TRect gRectAssistant;
// The classes list followed while the screen is docked in the report-cards tab.
QMetaObject::Connection gSuiviClasses;

constexpr std::array<int, 6> kLargeurMatiereEcnAffBulletin[2] = {{100, 100, 110, 110, 120, 130}, {100, 100, 100, 110, 120, 120}};
constexpr std::array<int, 6> kLargeurNumerique[2] = {{40, 40, 40, 40, 50, 55}, {35, 35, 35, 35, 40, 50}};
constexpr std::array<int, 6> kLargeurRang[2] = {{10, 10, 35, 35, 45, 60}, {10, 10, 30, 35, 35, 45}};
constexpr std::array<int, 6> kLargeurBase[2] = {{5, 5, 5, 155, 170, 195}, {5, 5, 5, 145, 190, 195}};
constexpr std::array<int, 6> kHauteurLigneEcnAffBulletin = {14, 14, 14, 16, 16, 16};
constexpr std::array<int, 6> kPoliceGrande = {14, 14, 14, 16, 16, 16};
constexpr std::array<int, 6> kPoliceNormale = {6, 7, 7, 7, 8, 8};
constexpr std::array<int, 6> kTitrePied = {120, 120, 160, 160, 200, 250};
constexpr std::array<int, 6> kTextePied = {120, 120, 477, 625, 775, 950};
// An appraisal column never narrower than a few words.
constexpr int kLargeurAppreciationMin = 60;
constexpr std::array<int, 6> kLargeurEcran = {240, 400, 670, 820, 970, 1150};
constexpr vcl::TColor kGrisEcnAffBulletin = 0xE2E2E2;
constexpr vcl::TColor kJauneEcnAffBulletin = 0x00FFFF;

QString Q_EcnAffBulletin(const std::string& s) { return win::ToQString(s); }
std::string TexteEcnAffBulletin(const char* cle) { return TraduireCle(cle); }

int Borne(int v) { return std::clamp(v, 1, 6); }
int ClasseLargeurEcnAffBulletin() { return Borne(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 4); }
int ClasseHauteur() { return Borne(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseHauteur : 4); }
bool DansDonnees() { return OngletCourant == kOngletDonnees; }
bool VueClassesOuGroupes() {
    return VueRessourceCourante == kVueRessourceClasses || VueRessourceCourante == kVueRessourceGroupes;
}
TFicheAffichageBulletin* F_EcnAffBulletin() { return AffichageBulletinOuvert ? FicheAffichageBulletin : nullptr; }
bool EstEleve() { return gDonnees.Eleve != 0; }

bool ProfNonPrincipal(uint32_t classe) {
    return ProfesseurConnecte != 0 && !ProfesseurEstProfPrincipalDeClasse(ProfesseurConnecte, classe);
}

// The right asked again before each write: the card's flags were set when it was built.
bool DroitEcritureEcnAffBulletin(uint32_t service, int32_t genre) {
    return DroitSaisieAppreciationBulletin(gDonnees.Eleve, gDonnees.Classe, service, genre);
}

// At most `maximum` characters (one byte each in the program's code page).
std::string CouperTexte(const std::string& s, int32_t maximum) { return s.substr(0, size_t(std::max(0, maximum))); }

int RondPair(double v) { return int(std::nearbyint(v)); }

// The kind of appraisal that a shown column takes (0 none).
int GenreDeColonne(int numeroColonne) {
    switch (numeroColonne) {
        case kColAppreciation1: return EstEleve() ? 1 : kGenreClasse;
        case kColAppreciation2: return 2;
        case kColAppreciation3: return 3;
        case kColEvolution: return kGenreEvolution;
        default: return 0;
    }
}

ServiceBulletin* RangEcnAffBulletin(int rangGrille) {
    const int r = rangGrille - 1;
    if (r < 0 || size_t(r) >= gDonnees.Services.size()) return nullptr;
    return &gDonnees.Services[size_t(r)];
}

int NumeroColonneGrille(TVyxStringList* l, int col) { return l->LireNumeroColonneAffichee(col + 1) - 1; }

// ---- The vertical walk of a row ----------------------------------------------------------------

enum GenrePas { kPasEntete, kPasLigne, kPasProfesseur, kPasSousProfesseur };
struct PasLigne {
    GenrePas Genre;
    int Ligne;   // line of the row (0 the row itself)
    int Haut;    // offset from the cell's top
    int Hauteur; // in line heights
};

bool AvecEntete(const ServiceBulletin& s) { return s.AvecLigneRegroupement && s.LignesRegroupement > 0; }
bool ParSousService(const ServiceBulletin& s) { return s.AfficherSousServices && s.AppreciationParSousService && s.Lignes.size() > 1; }
int HauteurEntete(const ServiceBulletin& s, int L) { return AvecEntete(s) ? L + 2 : 0; }

std::vector<PasLigne> Marche(const ServiceBulletin& s, int L) {
    std::vector<PasLigne> pas;
    int y = 0;
    if (AvecEntete(s)) {
        pas.push_back({kPasEntete, -1, 0, 1});
        y = L + 2;
    }
    const bool parSous = ParSousService(s);
    if (parSous) {
        // each line takes its own height, the taller of its label and its appraisal
        for (size_t k = 0; k < s.Lignes.size(); ++k) {
            const int h = std::max<int>(1, s.Lignes[k].Hauteur);
            pas.push_back({kPasLigne, int(k), y, h});
            // the row's own line carries its teacher line below the label, as the data counts it
            if (k == 0 && h > 1 && s.ProfesseursAffiches &&
                (!s.ProfesseursDifferents || s.ProfesseurResponsable || s.AfficherEnseignantsSurMemeLigne))
                pas.push_back({kPasProfesseur, 0, y + L, 1});
            y += h * L;
        }
        return pas;
    }
    pas.push_back({kPasLigne, 0, y, 1});
    y += L;
    if (s.ProfesseurResponsable || (s.ProfesseursAffiches && s.ProfesseursDifferents && s.AfficherEnseignantsSurMemeLigne)) {
        pas.push_back({kPasProfesseur, 0, y, 1});
        y += L;
    }
    if (s.AfficherSousServices)
        for (size_t k = 1; k < s.Lignes.size(); ++k) {
            pas.push_back({kPasLigne, int(k), y, 1});
            y += L;
            if (s.ProfesseursAffiches && s.ProfesseursDifferents && s.AfficherEnseignantsSousServices && s.AfficherSousMatieres &&
                !s.AfficherSousMatiereEtEnseignant && !s.AfficherEnseignantsSurMemeLigne) {
                pas.push_back({kPasSousProfesseur, int(k), y, 1});
                y += L;
            }
        }
    return pas;
}

// ---- Painting ------------------------------------------------------------------------------------

void PoliceEcnAffBulletin(vcl::TCanvas& c, int pixels, bool gras) {
    c.Font.SetHeight(-pixels);
    c.Font.SetStyle(gras ? vcl::TFontStyles(vcl::fsBold) : vcl::TFontStyles(0));
}

struct GardeCanevas {
    vcl::TCanvas& c;
    vcl::TFont police;
    vcl::TColor brosse, plume;
    explicit GardeCanevas(vcl::TCanvas& cv) : c(cv), brosse(cv.Brush.Color), plume(cv.Pen.Color) { police.Assign(cv.Font); }
    ~GardeCanevas() {
        c.Font.Assign(police);
        c.Brush.Color = brosse;
        c.Pen.Color = plume;
    }
};

void FondEcnAffBulletin(vcl::TCanvas& c, const TRect& r, TListVyxDrawState etat) {
    c.Brush.Color = (etat & gdSelected) ? vcl::TColor(0xF0E0D0) : vcl::clWhite;
    c.FillRect(r);
}

std::string TexteFigure(TNote n) { return (n == kNoteSansValeur || n == kNoteSansValeurEncore) ? "" : NoteEnTexte(n, true, false); }

// The text of line n of the current row in a numeric column.
std::string TexteValeurEcnAffBulletin(int colonne, int32_t n) {
    switch (colonne) {
        case kColVolumeHoraire: return LireHeuresLigne(gDonnees, n);
        case kColCoeff: return LireCoefficientLigne(gDonnees, n);
        case kColNbDevoirs: return LireNombreDevoirsLigne(gDonnees, n);
        case kColClassement: return LireRangLigne(gDonnees, n);
        case kColMoyenneAnnuelle: return LireMoyenneAnnuelleLigne(gDonnees, n);
        case kColRappel1: return LireRappelLigne(gDonnees, n, 1);
        case kColRappel2: return LireRappelLigne(gDonnees, n, 2);
        case kColNbPoints: return LirePointsLigne(gDonnees, n);
        case kColMoyenneEleve: return LireMoyenneEleveLigne(gDonnees, n);
        case kColMoyenneClasse: return LireMoyenneClasseLigne(gDonnees, n);
        case kColMoyenneInf: return LireMoyenneBasseLigne(gDonnees, n);
        case kColMoyenneSup: return LireMoyenneHauteLigne(gDonnees, n);
        default: return "";
    }
}

std::string FigureEntete(const ServiceBulletin& s, int colonne) {
    const LigneNotesBulletin& g = s.LigneRegroupement;
    switch (colonne) {
        case kColMoyenneEleve: case kColNbPoints: return TexteFigure(g.MoyenneEleve);
        case kColMoyenneAnnuelle: return TexteFigure(g.MoyenneAnnuelle);
        case kColRappel1: return TexteFigure(g.Rappels[0]);
        case kColRappel2: return TexteFigure(g.Rappels[1]);
        case kColMoyenneClasse: return TexteFigure(g.MoyenneClasse);
        case kColMoyenneInf: return TexteFigure(g.MoyenneBasse);
        case kColMoyenneSup: return TexteFigure(g.MoyenneHaute);
        case kColCoeff: return MoyenneEnTexte(TNote(g.Coefficient), true);
        case kColClassement: return g.Rang ? std::to_string(g.Rang) : "";
        case kColNbDevoirs:
            if (g.NombreDevoirs == 0) return "";
            return EstEleve() ? std::to_string(g.NombreNotes) + "/" + std::to_string(g.NombreDevoirs) : std::to_string(g.NombreDevoirs);
        default: return "";
    }
}

void DessinerBandeEntete(vcl::TCanvas& c, const TRect& r, int L, const std::string& texte, uint32_t format) {
    c.Brush.Color = kGrisEcnAffBulletin;
    c.FillRect(Rect(r.Left, r.Top, r.Right, r.Top + L));
    if (!texte.empty()) {
        PoliceEcnAffBulletin(c, 15, true);
        DessinerTexteCellule(c, Rect(r.Left, r.Top, r.Right, r.Top + L), 2, 2, texte, format);
    }
    c.Pen.Color = vcl::clBtnFace;
    c.MoveTo(r.Left, r.Top + L);
    c.LineTo(r.Right, r.Top + L);
}

// A teacher's line as the printout pads it (civility on 21 characters), with single blanks.
std::string Resserrer(const std::string& t) {
    std::string r;
    for (char ch : t)
        if (ch != ' ' || (!r.empty() && r.back() != ' ')) r += ch;
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}

void DessinerCelluleMatiere(TVyxCustomList* l, int row, TRect& r, TListVyxDrawState etat) {
    ServiceBulletin* s = RangEcnAffBulletin(row);
    if (!s) return;
    auto& c = l->Canvas();
    GardeCanevas garde(c);
    FondEcnAffBulletin(c, r, etat);
    const int L = HauteurLigneBulletin();
    TRect cell = r;
    if (s->EstRegroupe && s->Regroupement) {
        // the grouping's band, across the subject cells of its rows
        const int bande = std::max(8, r.Width() / 8);
        c.Brush.Color = kGrisEcnAffBulletin;
        c.FillRect(Rect(r.Left, r.Top, r.Left + bande, r.Bottom));
        const size_t i = size_t(row - 1);
        const bool premier = i == 0 || gDonnees.Services[i - 1].Regroupement != s->Regroupement;
        if (premier) {
            AllerLigneBulletin(gDonnees, 0, int32_t(i));
            int hauteur = 0;
            for (size_t j = i; j < gDonnees.Services.size() && gDonnees.Services[j].Regroupement == s->Regroupement; ++j)
                hauteur += l->LireHauteurLigne(int(j) + 1) + 1;
            PoliceEcnAffBulletin(c, 12, false);
            c.Font.SetColor(vcl::clBlack);
            DessinerTexteIncline(c, Rect(r.Left, r.Top, r.Left + bande, r.Top + hauteur), 1, 0, 90,
                                 LireLibelleRegroupement(gDonnees, false));
        }
        c.Pen.Color = vcl::clGray;
        c.MoveTo(r.Left + bande, r.Top);
        c.LineTo(r.Left + bande, r.Bottom);
        cell.Left += bande + 1;
    }
    for (const PasLigne& p : Marche(*s, L)) {
        const TRect ligne = Rect(cell.Left, r.Top + p.Haut, cell.Right, r.Top + p.Haut + L);
        AllerLigneBulletin(gDonnees, std::max(0, p.Ligne), row - 1);
        const bool grise = !(etat & gdSelected) && p.Ligne >= 0 && CouleurLigneBulletin(gDonnees, p.Ligne) != 0;
        c.Font.SetColor(grise ? vcl::clBtnFace : vcl::clBlack);
        switch (p.Genre) {
            case kPasEntete:
                DessinerBandeEntete(c, Rect(cell.Left, r.Top, cell.Right, r.Bottom), L, LireLibelleRegroupement(gDonnees, false), DT_LEFT);
                break;
            case kPasLigne:
                if (p.Ligne == 0) {
                    // a long subject name narrows its font before it is cut: the reader must know it
                    const std::string libelle = LireLibelleLigne(gDonnees, 0);
                    int taille = 15;
                    PoliceEcnAffBulletin(c, taille, true);
                    while (taille > 10 && c.TextWidth(libelle) + 4 > ligne.Width()) PoliceEcnAffBulletin(c, --taille, true);
                    DessinerTexteCellule(c, ligne, 2, 2, libelle, DT_LEFT);
                } else {
                    PoliceEcnAffBulletin(c, 14, false);
                    const std::string libelle = LireLibelleLigne(gDonnees, p.Ligne);
                    const bool tient = c.TextWidth(libelle) + 4 <= ligne.Width();
                    DessinerTexteCellule(c, ligne, 2, 0, libelle, tient ? DT_RIGHT : DT_LEFT);
                }
                break;
            case kPasProfesseur:
                PoliceEcnAffBulletin(c, 12, false);
                DessinerTexteCellule(c, ligne, 2, 0,
                                     Resserrer(s->AfficherEnseignantsSurMemeLigne ? LireEnseignantsService(gDonnees) : LireEnseignantLigne(gDonnees, 0)),
                                     DT_LEFT);
                break;
            case kPasSousProfesseur:
                PoliceEcnAffBulletin(c, 12, false);
                DessinerTexteCellule(c, ligne, 2, 0, Resserrer(LireEnseignantLigne(gDonnees, p.Ligne)), DT_RIGHT);
                break;
        }
    }
}

void DessinerCelluleValeurs(TVyxCustomList* l, int colonne, int row, TRect& r, TListVyxDrawState etat) {
    ServiceBulletin* s = RangEcnAffBulletin(row);
    if (!s) return;
    auto& c = l->Canvas();
    GardeCanevas garde(c);
    FondEcnAffBulletin(c, r, etat);
    const int L = HauteurLigneBulletin();
    const bool propres = s->MoyenneMatiereAffichee || s->SousServices == 0;
    for (const PasLigne& p : Marche(*s, L)) {
        const TRect ligne = Rect(r.Left, r.Top + p.Haut, r.Right, r.Top + p.Haut + L);
        switch (p.Genre) {
            case kPasEntete: DessinerBandeEntete(c, r, L, FigureEntete(*s, colonne), DT_RIGHT); break;
            case kPasLigne: {
                AllerLigneBulletin(gDonnees, p.Ligne, row - 1);
                const std::string t = TexteValeurEcnAffBulletin(colonne, p.Ligne);
                if (p.Ligne == 0) {
                    PoliceEcnAffBulletin(c, 15, propres && !t.starts_with("("));
                    DessinerTexteCellule(c, ligne, 2, 1, t, DT_RIGHT);
                } else if (s->AfficherMoyennesSousServices) {
                    PoliceEcnAffBulletin(c, 15, false);
                    DessinerTexteCellule(c, ligne, 2, 0, t, DT_RIGHT);
                }
                break;
            }
            default: break;
        }
    }
}

// The evolution signs as drawn pictures: rising, steady, falling.
void PeindreSigne(QPainter& p, const QRect& r, uint8_t code) {
    if (code < kEvolutionPlus || code > kEvolutionMoins) return;
    const int cx = r.center().x(), cy = r.center().y(), d = std::max(3, std::min(r.width(), r.height()) / 3);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor couleurs[] = {QColor(0, 128, 0), QColor(0, 0, 160), QColor(192, 0, 0)};
    p.setPen(QPen(couleurs[code - 1], 2));
    if (code == kEvolutionEgal) {
        p.drawLine(cx - d, cy, cx + d, cy);
        p.drawLine(cx + d - 3, cy - 3, cx + d, cy);
        p.drawLine(cx + d - 3, cy + 3, cx + d, cy);
    } else {
        const int s = code == kEvolutionPlus ? -1 : 1;
        p.drawLine(cx - d, cy - s * d, cx + d, cy + s * d);
        p.drawLine(cx + d, cy + s * d, cx + d - 4, cy + s * d);
        p.drawLine(cx + d, cy + s * d, cx + d, cy + s * d - s * 4);
    }
    p.restore();
}

void DessinerSigneEvolution(vcl::TCanvas& c, const TRect& r, uint8_t code) {
    if (QPainter* p = c.Painter()) PeindreSigne(*p, r.ToQRect(), code);
}

QPixmap ImageEvolution(uint8_t code, QSize taille) {
    QPixmap image(taille);
    image.fill(Qt::transparent);
    QPainter p(&image);
    PeindreSigne(p, QRect(QPoint(0, 0), taille), code);
    return image;
}

void DessinerCelluleEvolution(TVyxCustomList* l, int row, TRect& r, TListVyxDrawState etat) {
    ServiceBulletin* s = RangEcnAffBulletin(row);
    if (!s) return;
    auto& c = l->Canvas();
    GardeCanevas garde(c);
    FondEcnAffBulletin(c, r, etat);
    const int L = HauteurLigneBulletin();
    const auto marche = Marche(*s, L);
    const bool seule = std::count_if(marche.begin(), marche.end(), [](const PasLigne& p) { return p.Genre == kPasLigne; }) == 1;
    for (const PasLigne& p : marche) {
        if (p.Genre == kPasEntete) DessinerBandeEntete(c, r, L, "", DT_CENTER);
        if (p.Genre != kPasLigne) continue;
        const TRect ligne = seule && !AvecEntete(*s) ? r : Rect(r.Left, r.Top + p.Haut, r.Right, r.Top + p.Haut + L);
        DessinerSigneEvolution(c, ligne, s->Lignes[size_t(p.Ligne)].Evolution);
    }
}

void DessinerCelluleAppreciation(TVyxCustomList* l, int colonne, int row, TRect& r, TListVyxDrawState etat) {
    ServiceBulletin* s = RangEcnAffBulletin(row);
    if (!s) return;
    auto& c = l->Canvas();
    GardeCanevas garde(c);
    FondEcnAffBulletin(c, r, etat);
    const int L = HauteurLigneBulletin();
    const int n = colonne - kColAppreciation1 + 1;
    const bool assistant = !gRectAssistant.Empty() && gRectAssistant.Left >= r.Left && gRectAssistant.Right <= r.Right + 1 &&
                           gRectAssistant.Top >= r.Top && gRectAssistant.Bottom <= r.Bottom + 1;
    if (assistant) {
        c.Brush.Color = kJauneEcnAffBulletin;
        c.FillRect(gRectAssistant);
    }
    PoliceEcnAffBulletin(c, 15, false);
    c.Font.SetColor(vcl::clBlack);
    for (const PasLigne& p : Marche(*s, L)) {
        if (p.Genre == kPasEntete) {
            DessinerBandeEntete(c, r, L, "", DT_LEFT);
            continue;
        }
        if (p.Genre != kPasLigne) continue;
        AllerLigneBulletin(gDonnees, p.Ligne, row - 1);
        const auto& lignes = s->Lignes[size_t(p.Ligne)].Appreciations[size_t(n - 1)];
        for (size_t k = 0; k < lignes.size() && int(k) < std::max(p.Hauteur, int(lignes.size())); ++k) {
            const TRect t = Rect(r.Left, r.Top + p.Haut + int(k) * L, r.Right, r.Top + p.Haut + int(k + 1) * L);
            if (ParSousService(*s) && int(k) >= p.Hauteur) break;
            c.Brush.Color = assistant && gRectAssistant.Top <= t.Top && gRectAssistant.Bottom >= t.Bottom ? kJauneEcnAffBulletin : c.Brush.Color;
            DessinerTexteCellule(c, t, 4, 0, LireLigneAppreciation(gDonnees, n, int32_t(k)), DT_LEFT);
        }
        if (ParSousService(*s) && p.Ligne + 1 < int(s->Lignes.size())) {
            c.Pen.Color = vcl::clBtnFace;
            const int y = r.Top + p.Haut + p.Hauteur * L;
            c.MoveTo(r.Left, y);
            c.LineTo(r.Right, y);
        }
    }
}

// The marks block's shared title, painted over the union of the shown columns of the block: each
// column paints its part of it (the list clips to the cell), so that the bands read as one.
void DessinerTitreNotes(TVyxStringList* l, int colonne, const TRect& r) {
    auto& c = l->Canvas();
    auto affichee = [l](int k) { return l->EstColonneNommeeAffichee(kNomsColonnesBulletin[size_t(k)]); };
    auto x = [l](int k) { return l->LireAbscisseColonneNommee(kNomsColonnesBulletin[size_t(k)]); };
    auto largeur = [l](int k) { return l->LireLargeurColonneNommee(kNomsColonnesBulletin[size_t(k)]); };
    const int x0 = x(colonne);
    // the part of the block from column a to column b (shown ones), in the cell's coordinates
    auto etendue = [&](int a, int b, TRect& e) {
        int premiere = -1, derniere = -1;
        for (int k = a; k <= b; ++k)
            if (affichee(k)) {
                if (premiere < 0) premiere = k;
                derniere = k;
            }
        if (premiere < 0) return false;
        e.Left = r.Left + x(premiere) - x0;
        e.Right = r.Left + x(derniere) + largeur(derniere) - x0;
        return true;
    };
    const int h = r.Height() / 3;
    TRect b1 = r, b2 = r, b3 = r;
    b1.Bottom = r.Top + h;
    b2.Top = b1.Bottom;
    b2.Bottom = r.Top + 2 * h;
    b3.Top = b2.Bottom;
    c.Brush.Color = l->FixedColor();
    c.FillRect(r);
    c.Font.SetColor(vcl::clBlack);
    c.Font.SetStyle(vcl::fsBold);
    if (etendue(kColNbPoints, kColMoyenneSup, b1)) DessinerTexteCellule(c, b1, 0, 0, TexteEcnAffBulletin("TvlConstNotes"), DT_CENTER);
    const bool partEleve = EstEleve() && (colonne == kColNbPoints || colonne == kColMoyenneEleve);
    if (EstEleve()) {
        if (partEleve ? etendue(kColNbPoints, kColMoyenneEleve, b2) : etendue(kColMoyenneClasse, kColMoyenneSup, b2))
            DessinerTexteCellule(c, b2, 0, 0, TexteEcnAffBulletin(partEleve ? "EcnAffBulletinEleve" : "TvlConstClasse"), DT_CENTER);
    } else if (etendue(kColNbPoints, kColMoyenneSup, b2)) {
        DessinerTexteCellule(c, b2, 0, 0, TexteEcnAffBulletin("TvlConstClasse"), DT_CENTER);
    }
    b3.Left = r.Left;
    b3.Right = r.Right;
    DessinerTexteCellule(c, b3, 0, 0, size_t(colonne) < gTitres.size() ? gTitres[size_t(colonne)] : "", DT_CENTER);
    c.Pen.Color = vcl::clBlack;
    c.MoveTo(r.Right - 1, b3.Top);
    c.LineTo(r.Right - 1, r.Bottom);
    if (!partEleve) {
        c.Pen.Color = vcl::clBtnHighlight;
        c.MoveTo(r.Left, b3.Top);
        c.LineTo(r.Left, r.Bottom);
    }
}

void DessinerTitreEcnAffBulletin(TVyxCustomList* l, int colonne, TRect& r) {
    auto& c = l->Canvas();
    GardeCanevas garde(c);
    c.Brush.Color = l->FixedColor();
    c.FillRect(r);
    c.Font.SetColor(vcl::clBlack);
    c.Font.SetStyle(vcl::fsBold);
    std::string t;
    if (colonne >= kColAppreciation1) {
        const int n = colonne - kColAppreciation1 + 1;
        static const char* const cles[] = {"EcnAffBulletinAppA", "EcnAffBulletinAppB", "EcnAffBulletinAppC"};
        t = EstEleve() ? TexteEcnAffBulletin(cles[n - 1]) + " " + LireTitreColonneAppreciation(gDonnees, n) : LireTitreColonneAppreciation(gDonnees, n);
    } else if (colonne >= kColNbPoints && colonne <= kColMoyenneSup) {
        DessinerTitreNotes(static_cast<TVyxStringList*>(l), colonne, r);
        return;
    } else if (size_t(colonne) < gTitres.size()) {
        t = gTitres[size_t(colonne)];
    }
    DessinerTexteCentreMultiligne(c, r, t, true);
}

// ---- The footer lists ----------------------------------------------------------------------------

// Position in the general rows of row `row` of a footer list.
int IndexGeneral(TVyxStringList* l, int row) {
    TFicheAffichageBulletin* f = FicheAffichageBulletin;
    int base = 0;
    if (f && l == f->ListeCommentaires) base = gDonnees.LignesConseil;
    if (f && l == f->ListeAppreciationCPE) base = gDonnees.LignesConseil + gDonnees.LignesCommentaires;
    return base + row;   // the footer lists have no title row
}

AppreciationGeneraleBulletin* Generale(TVyxStringList* l, int row) {
    const int i = IndexGeneral(l, row);
    if (i < 0 || size_t(i) >= gDonnees.AppreciationsGenerales.size()) return nullptr;
    return &gDonnees.AppreciationsGenerales[size_t(i)];
}

std::string TitreGenre(uint8_t genre) {
    if (genre == 7) return gDonnees.VieScolaire.Titre;
    if (genre >= 1 && genre <= 6) return gDonnees.GenresAppreciationGenerale[genre - 1].Titre;
    return "";
}

void DeclarerListePied(TVyxStringList* l, bool editable, std::function<void(int row, TypeToucheDeValidation&, bool&)> edition) {
    l->SupprimerColonnes();
    l->AjouterColonne(
        "1", 120, nullptr, nullptr,
        [l](TVyxCustomList*, int, int row, TRect& r, TListVyxDrawState) {
            AppreciationGeneraleBulletin* a = Generale(l, row);
            auto& c = l->Canvas();
            GardeCanevas garde(c);
            c.Brush.Color = vcl::clBtnFace;
            c.FillRect(r);
            if (!a) return;
            PoliceEcnAffBulletin(c, 15, true);
            c.Font.SetColor(vcl::clBlack);
            DessinerTexteCellule(c, r, 2, 2, TitreGenre(a->Genre), DT_CENTER);
        },
        nullptr, "");
    TEditionColonne ed;
    if (editable)
        ed = [edition](TVyxCustomList*, int, int row, TypeToucheDeValidation& t, bool& cont) { edition(row, t, cont); };
    l->AjouterColonne(
        "2", 120, nullptr, nullptr,
        [l](TVyxCustomList*, int, int row, TRect& r, TListVyxDrawState etat) {
            AppreciationGeneraleBulletin* a = Generale(l, row);
            auto& c = l->Canvas();
            GardeCanevas garde(c);
            FondEcnAffBulletin(c, r, etat);
            if (!a) return;
            PoliceEcnAffBulletin(c, 15, false);
            c.Font.SetColor(vcl::clBlack);
            const int L = HauteurLigneBulletin();
            for (size_t k = 0; k < a->Lignes.size(); ++k)
                DessinerTexteCellule(c, Rect(r.Left, r.Top + int(k) * L, r.Right, r.Top + int(k + 1) * L), 4, 0, a->Lignes[k], DT_LEFT);
        },
        ed, "");
    l->SetFixedRows(0);
    l->SetFixedCols(0);
    l->SetVyxOptions(AvecModification);
    l->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
    l->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
}

void DimensionnerListePied(TVyxStringList* l, int premier, int nombre) {
    const int L = HauteurLigneBulletin();
    l->DefinirNombreLignes(std::max(0, nombre), 0, 0);
    for (int i = 0; i < nombre; ++i) {
        const size_t k = size_t(premier + i);
        const int h = k < gDonnees.AppreciationsGenerales.size() ? gDonnees.AppreciationsGenerales[k].Hauteur : 1;
        l->EcrireHauteurLigne(i, h * L + 4);
    }
}

// ---- The guidance lists -------------------------------------------------------------------------

constexpr std::array<std::array<int, 6>, 6> kLargeursFamille = {{{100, 100, 140, 140, 160, 190},
                                                                 {40, 40, 80, 110, 130, 150},
                                                                 {40, 40, 120, 150, 170, 200},
                                                                 {40, 40, 115, 150, 170, 200},
                                                                 {40, 40, 120, 175, 200, 230},
                                                                 {40, 40, 40, 40, 60, 80}}};

// The guidance rows of the family's requests (kinds 1 and 2), in order; the council's row (kind 3,
// else kind 4), -1 without one.
std::vector<int> RangsFamille() {
    std::vector<int> r;
    for (size_t i = 0; i < gDonnees.Orientations.size(); ++i)
        if (gDonnees.Orientations[i].Genre == 1 || gDonnees.Orientations[i].Genre == 2) r.push_back(int(i));
    return r;
}
int RangConseil() {
    for (uint8_t genre : {uint8_t(3), uint8_t(4)})
        for (size_t i = 0; i < gDonnees.Orientations.size(); ++i)
            if (gDonnees.Orientations[i].Genre == genre && gDonnees.Orientations[i].Rang == 1) return int(i);
    return -1;
}

void DessinerCelluleOrientation(TVyxCustomList* l, int colonne, int rang, bool famille, int row, TRect& r) {
    auto& c = l->Canvas();
    GardeCanevas garde(c);
    c.Brush.Color = kGrisEcnAffBulletin;
    c.FillRect(r);
    c.Font.SetColor(vcl::clBlack);
    if (colonne == 1) {
        PoliceEcnAffBulletin(c, 15, true);
        std::string t;
        if (famille) {
            static const char* const rangs[] = {"EcnAffBulletins1ere", "EcnAffBulletins2eme", "EcnAffBulletins3eme",
                                                "EcnAffBulletins4eme"};
            if (row < 4) t = TexteEcnAffBulletin(rangs[row]) + " " + TexteEcnAffBulletin("EcnAffBulletinsDemandeFamille");
        } else {
            const bool avis = rang >= 0 && gDonnees.Orientations[size_t(rang)].Genre == 3;
            t = TexteEcnAffBulletin(avis ? "EcnAffBulletinsAvisDuConseil" : "EcnAffBulletinsDecision");
        }
        DessinerTexteCellule(c, r, 2, 2, t, famille ? DT_LEFT : DT_CENTER);
        return;
    }
    if (rang < 0) return;
    PoliceEcnAffBulletin(c, 15, false);
    const int L = HauteurLigneBulletin();
    switch (colonne) {
        case 2: DessinerTexteCellule(c, r, 4, 2, LireLibelleOrientation(gDonnees, rang), DT_LEFT); break;
        case 3: DessinerTexteCellule(c, r, 4, 2, LireLibelleSpecialite(gDonnees, rang), DT_LEFT); break;
        case 4: break;   // the options: none while guidance gives none
        case 5:
            for (int n = 1; n <= int(gDonnees.Orientations[size_t(rang)].Lignes.size()); ++n)
                DessinerTexteCellule(c, Rect(r.Left, r.Top + (n - 1) * L, r.Right, r.Top + n * L), 4, 0, LireLigneOrientation(gDonnees, rang, n),
                                     DT_LEFT);
            break;
        case 6: DessinerTexteCellule(c, r, 2, 2, LireAvisOrientation(gDonnees, rang, false), DT_CENTER); break;
        default: break;
    }
}

void DeclarerListesOrientation(TVyxStringList* famille, TVyxStringList* conseil) {
    famille->SupprimerColonnes();
    for (int k = 1; k <= 6; ++k)
        famille->AjouterColonne(
            std::to_string(k), 40, nullptr, nullptr,
            [k](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState) {
                const std::vector<int> rangs = RangsFamille();
                DessinerCelluleOrientation(l, k, size_t(row) < rangs.size() ? rangs[size_t(row)] : -1, true, row, r);
            },
            nullptr, "");
    conseil->SupprimerColonnes();
    // the council's columns: its title, the guidance, the speciality, the options and the comment
    static const int colonnesConseil[] = {1, 2, 3, 4, 5};
    for (int k : colonnesConseil)
        conseil->AjouterColonne(
            std::to_string(k), 40, nullptr, nullptr,
            [k](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState) { DessinerCelluleOrientation(l, k, RangConseil(), false, row, r); },
            nullptr, "");
    for (TVyxStringList* l : {famille, conseil}) {
        l->SetFixedRows(0);
        l->SetFixedCols(0);
        l->SetVyxOptions(0);
        l->SetScrollBars(TScrollStyle::ssNone);
        l->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
        l->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
    }
}

QLabel* EtiquetteEcnAffBulletin(QWidget* parent, const char* nom, bool centre = true) {
    auto* l = new QLabel(parent);
    l->setObjectName(nom);
    if (centre) l->setAlignment(Qt::AlignCenter);
    return l;
}

QWidget* PanneauEcnAffBulletin(QWidget* parent, const char* nom) {
    auto* p = new QWidget(parent);
    p->setObjectName(nom);
    return p;
}

// PanelBulletin's size changes: the screen lays itself out again.
class SuiviTailleEcnAffBulletin : public QObject {
public:
    SuiviTailleEcnAffBulletin(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Move) f_();
        if (e->type() == QEvent::MouseButtonDblClick) {
            if (auto* l = qobject_cast<QWidget*>(o); l && l->isEnabled()) f_dbl(l);
        }
        return QObject::eventFilter(o, e);
    }
    std::function<void(QWidget*)> f_dbl = [](QWidget*) {};

private:
    std::function<void()> f_;
};

// Where the mouse was last pressed in the grid, which picks the line of a multi-line row.
class SuiviSouris : public QObject {
public:
    SuiviSouris(QObject* parent, QPoint& point) : QObject(parent), point_(point) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            point_ = static_cast<QMouseEvent*>(e)->position().toPoint();
        return QObject::eventFilter(o, e);
    }

private:
    QPoint& point_;
};

// The no-drop cursor over the cells of a list that may not be entered, the default one elsewhere.
class CurseurSaisie : public QObject {
public:
    CurseurSaisie(TVyxCustomList* liste, std::function<bool(TListCoord)> interdite)
        : QObject(liste), liste_(liste), interdite_(std::move(interdite)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseMove && AffichageBulletinOuvert) {
            const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
            const TListCoord c = liste_->CelluleSousSouris(p.x(), p.y());
            const bool non = c.X >= 0 && c.Y >= 0 && interdite_(c);
            liste_->Client()->setCursor(non ? Qt::ForbiddenCursor : Qt::ArrowCursor);
        }
        return QObject::eventFilter(o, e);
    }

private:
    TVyxCustomList* liste_;
    std::function<bool(TListCoord)> interdite_;
};

// The evolution pick list under a widget: True and the sign ("" none, "+", "=", "-") when chosen.
bool ChoisirEvolution(QWidget* sous, const std::string& actuel, std::string& signe) {
    QMenu menu(sous);
    menu.setObjectName("ChoixEvolution");
    const char* const signes[] = {"", "+", "=", "-"};
    QAction* active = nullptr;
    for (const char* s : signes) {
        QAction* a = menu.addAction(*s ? QString::fromUtf8(s) : QStringLiteral(" "));
        a->setData(QString::fromUtf8(s));
        if (actuel == s) active = a;
    }
    if (active) menu.setActiveAction(active);
    QAction* choisie = menu.exec(sous->mapToGlobal(QPoint(0, sous->height())), active);
    if (!choisie) return false;
    signe = choisie->data().toString().toStdString();
    return true;
}

void RefusPeriodeCloturee() {
    QApplication::beep();
    AfficherMessage(true, TexteEcnAffBulletin("EcnAffBulletinSaisieImpossible"), "", gmSimple, mbOK);
}

bool PeriodeCloturee() { return TesterClotureAppreciationsPeriodeClasse(gDonnees.Periode, gDonnees.Classe); }

} // namespace

TDonneesBulletin& DonneesAffichageBulletin() { return gDonnees; }

int32_t LongueurAppreciationBulletinAffiche() { return gDonneesPretes ? LongueurMaxAppreciation(gDonnees) : 255; }

int HauteurLigneBulletin() { return kHauteurLigneEcnAffBulletin[size_t(ClasseHauteur() - 1)]; }

int LargeurFiguresBulletin() {
    vcl::TCanvas c;
    // an average in bold, or in parentheses and plain when it does not count; and the cell's margins
    PoliceEcnAffBulletin(c, 15, true);
    const int gras = c.TextWidth("00,00");
    PoliceEcnAffBulletin(c, 15, false);
    return std::max(gras, c.TextWidth("(00,00)")) + 6;
}

int LargeurAppreciationBulletin(bool ficheEleve, int classeLargeur, int32_t colonnes) {
    const size_t i = size_t(Borne(classeLargeur) - 1), m = ficheEleve ? 1 : 0;
    const int num = kLargeurNumerique[m][i];
    int largeur = ficheEleve ? kLargeurBase[m][i] / 2 : kLargeurBase[m][i];
    auto masquee = [colonnes](int c) { return !(colonnes & (1 << c)); };
    for (int c : {kColMoyenneClasse, kColVolumeHoraire, kColEvolution, kColMoyenneEleve, kColNbPoints, kColRappel1,
                  kColRappel2, kColNbDevoirs, kColCoeff, kColMoyenneAnnuelle})
        if (masquee(c)) largeur += num;
    if (masquee(kColMoyenneInf)) largeur += 2 * num;
    if (masquee(kColClassement)) largeur += kLargeurRang[m][i];
    int affichees = 0;
    for (int c = kColAppreciation1; c <= kColAppreciation3; ++c) affichees += masquee(c) ? 0 : 1;
    return affichees ? RondPair(double(largeur) / affichees) : 0;
}

std::vector<std::string> EnvelopperTexteBulletin(const std::string& texte, int largeur) {
    QFont police("Arial");
    police.setPixelSize(15);
    const QFontMetrics fm(police);
    std::vector<std::string> lignes;
    for (const QString& paragraphe : Q_EcnAffBulletin(texte).split('\n')) {
        QString ligne;
        for (const QString& mot : paragraphe.split(' ')) {
            const QString essai = ligne.isEmpty() ? mot : ligne + ' ' + mot;
            if (!ligne.isEmpty() && fm.horizontalAdvance(essai) > largeur) {
                lignes.push_back(win::FromQString(ligne));
                ligne = mot;
            } else {
                ligne = essai;
            }
        }
        lignes.push_back(win::FromQString(ligne));
    }
    if (lignes.empty()) lignes.emplace_back();
    return lignes;
}

// ---- The form ------------------------------------------------------------------------------------

TFicheAffichageBulletin::TFicheAffichageBulletin() {
    setObjectName("FicheAffichageBulletin");
    PanelBulletin = PanneauEcnAffBulletin(this, "PanelBulletin");
    PanelListesBulletin = PanneauEcnAffBulletin(this, "PanelListesBulletin");
    PanelListesBulletin->hide();
    PanelBulletin->setAutoFillBackground(true);
    PanelTitreBulletin = PanneauEcnAffBulletin(PanelBulletin, "PanelTitreBulletin");
    PanelTitreBulletin->setAutoFillBackground(true);
    {
        QPalette p = PanelTitreBulletin->palette();
        p.setColor(QPalette::Window, Qt::white);
        PanelTitreBulletin->setPalette(p);
    }
    PanelPeriode = PanneauEcnAffBulletin(PanelTitreBulletin, "PanelPeriode");
    PanelTitre = EtiquetteEcnAffBulletin(PanelTitreBulletin, "PanelTitre");
    {
        QFont f("Arial");
        f.setPixelSize(13);
        f.setBold(true);
        PanelTitre->setFont(f);
    }
    CheckBoxInfosAssistant = vcl::Child<QCheckBox>(PanelTitreBulletin, "CheckBoxInfosAssistant");
    BtnPhoto = vcl::Child<QToolButton>(PanelTitreBulletin, "BtnPhoto");
    BtnPhoto->setCheckable(true);
    BtnPhoto->setAutoRaise(true);
    BtnPhoto->resize(20, 18);
    PanelFenetreBulletin = PanneauEcnAffBulletin(PanelBulletin, "PanelFenetreBulletin");
    BulletinEleve = vcl::Child<TVyxStringList>(PanelFenetreBulletin, "BulletinEleve");
    BulletinEleve->SetVyxOptions(AvecModification);
    BulletinEleve->SetScrollBars(TScrollStyle::ssVertical);
    BulletinEleve->SetFixedCols(0);
    BulletinEleve->SetFixedRows(1);
    MemoAppreciation = vcl::Child<QTextEdit>(PanelBulletin, "MemoAppreciation");
    MemoAppreciation->hide();
    const char* const correcteurs[] = {"AddictRichEditCorrecteur", "AddictRichEditCorrecteur1", "AddictRichEditCorrecteur2",
                                       "AddictRichEditCorrecteur3"};
    for (size_t i = 0; i < 4; ++i) {
        Correcteurs[i] = new QTextEdit(PanelBulletin);
        Correcteurs[i]->setObjectName(correcteurs[i]);
        Correcteurs[i]->hide();
    }
    PanelMoyenne = PanneauEcnAffBulletin(PanelBulletin, "PanelMoyenne");
    LabelMoyenneGenerale = EtiquetteEcnAffBulletin(PanelMoyenne, "LabelMoyenneGenerale");
    Panel1 = EtiquetteEcnAffBulletin(PanelMoyenne, "Panel1");
    Panel2 = EtiquetteEcnAffBulletin(PanelMoyenne, "Panel2");
    PanelT1 = EtiquetteEcnAffBulletin(PanelMoyenne, "PanelT1");
    PanelT2 = EtiquetteEcnAffBulletin(PanelMoyenne, "PanelT2");
    PanelMoyAnnuelle = EtiquetteEcnAffBulletin(PanelMoyenne, "PanelMoyAnnuelle");
    PanelVolumeHoraire = EtiquetteEcnAffBulletin(PanelMoyenne, "PanelVolumeHoraire");
    PanelClassementGeneral = EtiquetteEcnAffBulletin(PanelMoyenne, "PanelClassementGeneral");
    PanelNbPoints = EtiquetteEcnAffBulletin(PanelMoyenne, "PanelNbPoints");
    PanelEvolution = EtiquetteEcnAffBulletin(PanelMoyenne, "PanelEvolution");
    for (QLabel* l : {LabelMoyenneGenerale, Panel1, Panel2, PanelT1, PanelT2, PanelMoyAnnuelle, PanelVolumeHoraire,
                      PanelClassementGeneral, PanelNbPoints, PanelEvolution}) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    ListeAbsenceRetard = vcl::Child<TVyxStringList>(PanelBulletin, "ListeAbsenceRetard");
    ListeAbsenceRetard->SetScrollBars(TScrollStyle::ssNone);
    PanelASSR = PanneauEcnAffBulletin(PanelBulletin, "PanelASSR");
    LabelASSR = EtiquetteEcnAffBulletin(PanelASSR, "LabelASSR");
    PanelNiveauASSR = EtiquetteEcnAffBulletin(PanelASSR, "PanelNiveauASSR");
    PanelB2I = PanneauEcnAffBulletin(PanelBulletin, "PanelB2I");
    LabelB2I = EtiquetteEcnAffBulletin(PanelB2I, "LabelB2I");
    PanelNiveauB2I = EtiquetteEcnAffBulletin(PanelB2I, "PanelNiveauB2I");
    PanelAFPS = PanneauEcnAffBulletin(PanelBulletin, "PanelAFPS");
    CBAFPS = vcl::Child<QCheckBox>(PanelAFPS, "CBAFPS");
    for (QLabel* l : {PanelNiveauASSR, PanelNiveauB2I}) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
    }
    OngletAppreciationsBulletin = vcl::Child<QTabWidget>(PanelBulletin, "OngletAppreciationsBulletin");
    OngletAppreciationsBulletin->setDocumentMode(true);
    auto onglet = [this](const char* nom) {
        auto* t = PanneauEcnAffBulletin(nullptr, nom);
        auto* l = new QVBoxLayout(t);
        l->setContentsMargins(0, 0, 0, 0);
        return t;
    };
    TabOrientation = onglet("TabOrientation");
    TabCPE = onglet("TabCPE");
    TabConseilDeClasse = onglet("TabConseilDeClasse");
    TabCommentaires = onglet("TabCommentaires");
    OngletAppreciationsBulletin->addTab(TabOrientation, QString());
    OngletAppreciationsBulletin->addTab(TabCPE, QString());
    OngletAppreciationsBulletin->addTab(TabConseilDeClasse, QString());
    OngletAppreciationsBulletin->addTab(TabCommentaires, QString());
    PanelAppreciationsGenerales = PanneauEcnAffBulletin(PanelBulletin, "PanelAppreciationsGenerales");
    LabelApprGenerales = EtiquetteEcnAffBulletin(PanelBulletin, "LabelApprGenerales", false);
    ListeAppreciationsGenerales = vcl::Child<TVyxStringList>(PanelAppreciationsGenerales, "ListeAppreciationsGenerales");
    ListeCommentaires = vcl::Child<TVyxStringList>(TabCommentaires, "ListeCommentaires");
    TabCommentaires->layout()->addWidget(ListeCommentaires);
    ListeAppreciationCPE = vcl::Child<TVyxStringList>(TabCPE, "ListeAppreciationCPE");
    TabCPE->layout()->addWidget(ListeAppreciationCPE);
    PanelOrientation = PanneauEcnAffBulletin(TabOrientation, "PanelOrientation");
    TabOrientation->layout()->addWidget(PanelOrientation);
    PanelListeFamille = PanneauEcnAffBulletin(PanelOrientation, "PanelListeFamille");
    PanelListeConseil = PanneauEcnAffBulletin(PanelOrientation, "PanelListeConseil");
    ListeFamille = vcl::Child<TVyxStringList>(PanelListeFamille, "ListeFamille");
    ListeConseil = vcl::Child<TVyxStringList>(PanelListeConseil, "ListeConseil");

    auto* suivi = new SuiviTailleEcnAffBulletin(this, [this] { PanelBulletinPreResize(); });
    PanelBulletin->installEventFilter(suivi);
    auto* suiviTitre = new SuiviTailleEcnAffBulletin(this, [this] { PanelTitreBulletinPreResize(); });
    PanelTitreBulletin->installEventFilter(suiviTitre);
    PanelOrientation->installEventFilter(new SuiviTailleEcnAffBulletin(this, [] { DisposerListesOrientation(); }));
    BulletinEleve->Client()->installEventFilter(new SuiviSouris(this, DerniereSouris));
    BulletinEleve->Client()->installEventFilter(new CurseurSaisie(BulletinEleve, [](TListCoord c) {
        const ServiceBulletin* s = RangEcnAffBulletin(c.Y);
        return c.Y >= 1 && s && !s->Modifiable;
    }));
    for (TVyxStringList* l : {ListeAppreciationsGenerales, ListeCommentaires, ListeAppreciationCPE})
        l->Client()->installEventFilter(new CurseurSaisie(l, [l](TListCoord c) {
            const AppreciationGeneraleBulletin* a = Generale(l, c.Y);
            return c.X == 1 && a && !a->Modifiable;
        }));
    for (TVyxStringList* l : {ListeFamille, ListeConseil})
        l->Client()->installEventFilter(new CurseurSaisie(l, [](TListCoord c) { return c.X >= 1; }));
    auto* doubles = new SuiviTailleEcnAffBulletin(this, [] {});
    doubles->f_dbl = [this](QWidget* w) {
        if (w == PanelEvolution) PanelEvolutionDblClick();
        if (w == PanelNiveauASSR) PanelNiveauASSRDblClick();
        if (w == PanelNiveauB2I) PanelNiveauB2IDblClick();
    };
    for (QWidget* w : {static_cast<QWidget*>(PanelEvolution), static_cast<QWidget*>(PanelNiveauASSR),
                       static_cast<QWidget*>(PanelNiveauB2I)})
        w->installEventFilter(doubles);
    QObject::connect(OngletAppreciationsBulletin, &QTabWidget::currentChanged, this, [this](int) { OngletAppreciationsBulletinChange(); });
    QObject::connect(CheckBoxInfosAssistant, &QCheckBox::clicked, this, [this] { CheckBoxInfosAssistantClick(); });
    QObject::connect(BtnPhoto, &QToolButton::clicked, this, [this] { BtnPhotoClick(); });
    QObject::connect(CBAFPS, &QCheckBox::clicked, this, [this] { CBAFPSClick(); });
    FormCreate();
}

TFicheAffichageBulletin::~TFicheAffichageBulletin() {
    if (FicheAffichageBulletin == this) FicheAffichageBulletin = nullptr;
}

void TFicheAffichageBulletin::FormCreate() {
    gPeriodeAncree = false;
    PanelBulletin->hide();
    BtnPhoto->setToolTip(Q_EcnAffBulletin(TexteEcnAffBulletin("EcnAffAppreciationBulletinPhotoDEleve")));
    PanelTitre->setText(Q_EcnAffBulletin(TexteEcnAffBulletin("EcnAffBulletinsLesBulletins")));
    LabelMoyenneGenerale->setText(Q_EcnAffBulletin(TexteEcnAffBulletin("EcnAffBulletinsMoyGenerale")));
    CheckBoxInfosAssistant->setText(Q_EcnAffBulletin(TexteEcnAffBulletin("EcnAffBulletinsAssistantSaisie")));
    LabelApprGenerales->setText(Q_EcnAffBulletin(TexteEcnAffBulletin("EcnAffBulletinsApprConseil")));
    OngletAppreciationsBulletin->setTabText(0, Q_EcnAffBulletin(TexteEcnAffBulletin("EcnAffBulletinsOrientation")));
    OngletAppreciationsBulletin->setTabText(1, Q_EcnAffBulletin(TexteEcnAffBulletin("EcnAffBulletinsCPE")));
    OngletAppreciationsBulletin->setTabText(2, Q_EcnAffBulletin(TexteEcnAffBulletin("EcnAffBulletinsConseilDeClasse")));
    OngletAppreciationsBulletin->setTabText(3, Q_EcnAffBulletin(TexteEcnAffBulletin("EcnAffBulletinsCommentaires")));
    {
        const QSignalBlocker bloque(OngletAppreciationsBulletin);
        OngletAppreciationsBulletin->setTabVisible(0, false);
        OngletAppreciationsBulletin->setTabVisible(1, false);
        OngletAppreciationsBulletin->setTabVisible(3, false);
    }
    // the assistant's switch, for a user it is allowed to and who may write
    CheckBoxInfosAssistant->setVisible(AdministrationEcrans.AutoriseAssistantAppreciation() &&
                                       !AdministrationEcrans.AccesConsultation());
    {
        const QSignalBlocker b(CheckBoxInfosAssistant);
        CheckBoxInfosAssistant->setChecked(AdministrationEcrans.EstAssistantAppreciationActif());
    }
    for (QTextEdit* e : Correcteurs) {
        e->hide();
        e->clear();
        if (CorrecteurPartage() && CorrectionPendantLaFrappe) AttacherCorrecteur(e);
    }
}

void TFicheAffichageBulletin::OngletAppreciationsBulletinChange() {
    if (!AffichageBulletinOuvert) return;
    QWidget* page = OngletAppreciationsBulletin->currentWidget();
    if (page == TabOrientation) OngletAppreciationsBulletinMemorise = 0;
    else if (page == TabCPE) OngletAppreciationsBulletinMemorise = 1;
    else if (page == TabConseilDeClasse) OngletAppreciationsBulletinMemorise = 2;
    else if (page == TabCommentaires) OngletAppreciationsBulletinMemorise = 3;
}

void TFicheAffichageBulletin::CheckBoxInfosAssistantClick() {
    AdministrationEcrans.ActiverAssistantAppreciation(CheckBoxInfosAssistant->isChecked());
}

// The report-card screen's slot of the floating photo window.
constexpr int kEmplacementPhotoBulletin = 2;

void TFicheAffichageBulletin::BtnPhotoClick() {
    EmplacementsPhoto[kEmplacementPhotoBulletin].Affichee = BtnPhoto->isChecked();
    const TSelectionRessource& eleves = SelectionRessources[kVueRessourceEleves];
    AfficherPhotoEleve(eleves.Nombre() > 0 ? eleves.Premier() : 0, kEmplacementPhotoBulletin);
}

void TFicheAffichageBulletin::PanelTitreBulletinPreResize() {
    if (!AffichageBulletinOuvert) return;
    const int w = PanelTitreBulletin->width();
    const int boite = CheckBoxInfosAssistant->isVisible() ? CheckBoxInfosAssistant->sizeHint().width() : 0;
    CheckBoxInfosAssistant->setGeometry(std::max(0, w - boite - BtnPhoto->width() - 10), 1, boite, 18);
    BtnPhoto->move(CheckBoxInfosAssistant->x() + boite + 2, 1);
    if (gPeriodeAncree) DisposerPanelPeriode(false, false);
    const int gauche = PanelPeriode->isVisible() ? PanelPeriode->x() + PanelPeriode->width() + 5 : 5;
    PanelTitre->setGeometry(gauche, 0, std::max(0, CheckBoxInfosAssistant->x() - gauche), PanelTitreBulletin->height());
}

// ---- The four routines ---------------------------------------------------------------------------

namespace {

void AfficherPanelPeriodeBulletin(bool ancrer) {
    TFicheAffichageBulletin* f = FicheAffichageBulletin;
    if (!f || ancrer == gPeriodeAncree) return;
    if (gPeriodeAncree) RetirerPanelPeriode();
    else AfficherPanelPeriode(f->PanelPeriode, 1, false);
    gPeriodeAncree = ancrer;
    f->PanelPeriode->setVisible(ancrer);
}

void PreparerAffichageBulletin() {
    gDonneesPretes = true;
    CreerFenetrePhoto();
    gDonnees.Envelopper = [](const std::string& texte, int colonne) {
        TFicheAffichageBulletin* f = FicheAffichageBulletin;
        int largeur = 0;
        if (f && colonne >= 1 && colonne <= 3)
            largeur = f->BulletinEleve->LireLargeurColonneNommee(kNomsColonnesBulletin[size_t(kColAppreciation1 + colonne - 1)]);
        else if (f)
            largeur = f->ListeAppreciationsGenerales->LireLargeurColonneNommee("2");
        return EnvelopperTexteBulletin(texte, std::max(20, largeur - 6));
    };
    if (!DansDonnees() || VueClassesOuGroupes()) ActualiserPanelElevesSelection(true);
    else RemplirListeEleves();
}

void LibererAffichageBulletin() {
    gTitres.clear();
    LibererBulletin(gDonnees);
    gDonnees.Envelopper = nullptr;
    gDonneesPretes = false;
}

} // namespace

namespace {

// In the report-cards tab the card takes the host with the classes list and the pupils panel at
// its left; in the pupil file it takes the host alone. Its parent stays hidden while it is built.
TEcranAncre<TFicheAffichageBulletin> ecranAffichageBulletin = [] {
    using F = TFicheAffichageBulletin;
    TEcranAncre<F> e(&FicheAffichageBulletin, &AffichageBulletinOuvert);
    e.PanneauxQt = {&F::PanelBulletin};
    e.SurCreer = [](F& f, QWidget* hote, int32_t) {
        gHote = hote;
        gFicheEleve = DansDonnees();
        if (!gFicheEleve) EcransAncres.Bulletin = true;
        VueBulletinCourante = kVueBulletinEleve;
        if (QWidget* parent = hote->parentWidget()) parent->hide();
        f.PanelBulletin->hide();
    };
    e.SurPoser = [](F& f, QWidget* hote, int32_t) {
        QWidget* parent = hote->parentWidget();
        f.PanelBulletin->setGeometry(0, 0, hote->width(), hote->height());
        // the screen fills its host, whichever host sizes it
        hote->installEventFilter(new SuiviTailleEcnAffBulletin(&f, [] { DimensionnerAffichageBulletin(); }));
        if (!gFicheEleve && parent) {
            // the classes list and the pupils panel at the left of the sheet, where the page leaves room
            f.PanelListesBulletin->setParent(parent);
            f.PanelListesBulletin->show();
            SelectionnerVueRessource(kVueRessourceClasses, f.PanelListesBulletin, 1);
            // the pupils panel, and through it the card, follow the classes chosen
            if (TFicheListeRessources* liste = FicheListeClasses())
                gSuiviClasses = QObject::connect(liste->Liste, &QListWidget::itemSelectionChanged, &f, [] {
                    if (AffichageBulletinOuvert) ActualiserPanelElevesSelection(true);
                });
            AfficherPanelElevesSelection(f.PanelListesBulletin);
        } else if (!gFicheEleve) {
            SelectionnerVueRessource(kVueRessourceClasses, hote, 0);
        } else if (VueClassesOuGroupes() && parent) {
            AfficherPanelElevesSelection(parent);
        }
        DeclarerColonnesBulletin();
        if (gFicheEleve && VueRessourceCourante == kVueRessourceEleves) AfficherPanelPeriodeBulletin(true);
        PatienterPendantProcedure(TexteEcnAffBulletin("EcnAffBulletinPr\xE9parationDuBulletin"), [] { PreparerAffichageBulletin(); });
    };
    e.SurAfficher = [](F& f, QWidget* hote, int32_t) {
        if (QWidget* parent = hote->parentWidget()) parent->show();
        f.PanelBulletin->show();
    };
    e.SurRetirer = [](F& f) {
        TerminerSaisieEnCours(true);
        f.PanelBulletin->hide();
        LibererAffichageBulletin();
        if (!gFicheEleve) {
            RetirerPanelElevesSelection();
            f.PanelListesBulletin->hide();
            f.PanelListesBulletin->setParent(&f);
        }
        QObject::disconnect(gSuiviClasses);
    };
    e.SurRendre = [](F&) {
        if (gFicheEleve) AfficherPanelPeriodeBulletin(false);
        if (!gFicheEleve) EcransAncres.Bulletin = false;
        if (!gFicheEleve) DeselectionnerVueRessource();
        VueBulletinCourante = kVueBulletinAucune;
        gHote = nullptr;
    };
    e.SurActualiser = [](F&, int32_t argument) { ActualiserAffichageBulletin(argument); };
    e.SurRedimensionner = [](F&, QWidget*) { DimensionnerAffichageBulletin(); };
    return e;
}();

} // namespace

void ActiverAffichageBulletin(QWidget* hote) { ecranAffichageBulletin.Afficher(hote); }

void DesactiverAffichageBulletin() { ecranAffichageBulletin.Retirer(); }

void DimensionnerAffichageBulletin() {
    TFicheAffichageBulletin* f = F_EcnAffBulletin();
    if (!f || !gHote) return;
    if (!gFicheEleve && DispositionFenetrePrincipale) {
        // the page's width for the size class, which the chooser gives its host; the rest of the
        // window's width to the resource lists
        TDispositionFenetrePrincipale& d = *DispositionFenetrePrincipale;
        const int largeur = kLargeurEcran[size_t(ClasseLargeurEcnAffBulletin() - 1)];
        d.LargeurPageDonnees = largeur;
        d.HauteurPage = d.HauteurDisponible - 20;
        d.LargeurRestanteListe = std::max(0, d.TailleZoneClient.Largeur - largeur - 10);
    }
    f->PanelBulletin->setGeometry(0, 0, gHote->width(), gHote->height());
    if (!gFicheEleve && f->PanelListesBulletin->parentWidget() == gHote->parentWidget() && gHote->parentWidget()) {
        f->PanelListesBulletin->setGeometry(0, 0, std::max(0, gHote->x() - 4), gHote->parentWidget()->height());
        DimensionnerPanelElevesSelection();
        DisposerListeClasses();
    }
}

// ---- Columns -------------------------------------------------------------------------------------

void DeclarerColonnesBulletin() {
    TFicheAffichageBulletin* f = FicheAffichageBulletin;
    if (!f) return;
    TVyxStringList* g = f->BulletinEleve;
    g->SupprimerColonnes();
    static const char* const titres[] = {"EcnAffBulletinDisciplines", "EcnAffBulletinVolH", "EcnAffBulletinCoeff",
                                         "EcnAffBulletinNBNotes", "EcnAffBulletinRangEleve", "EcnAffBulletinEvolution",
                                         "EcnAffBulletinMoyAnnee", "EcnAffBulletinMoyS1", "EcnAffBulletinMoyT2",
                                         "EcnAffBulletinNbPoints", "EcnAffBulletinMoy", "EcnAffBulletinMoy",
                                         "EcnAffBulletinMoyInf", "EcnAffBulletinMoySup"};
    gTitres.clear();
    for (const char* t : titres) gTitres.push_back(TexteEcnAffBulletin(t));
    if (!(VueClassesOuGroupes() || DansDonnees())) return;
    const bool trimestres = AffichagePeriodes.PeriodeAffichee >= 1 && AffichagePeriodes.PeriodeAffichee <= 3;
    if (trimestres) gTitres[kColRappel1] = TexteEcnAffBulletin("EcnAffBulletinMoyT1");
    for (int c = 0; c < kNombreColonnesBulletin; ++c) {
        TDessinColonne titre = [c](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState) { DessinerTitreEcnAffBulletin(l, c, r); };
        TDessinColonne cellule;
        if (c == kColMatiere)
            cellule = [](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState e) { DessinerCelluleMatiere(l, row, r, e); };
        else if (c == kColEvolution)
            cellule = [](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState e) { DessinerCelluleEvolution(l, row, r, e); };
        else if (c >= kColAppreciation1)
            cellule = [c](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState e) { DessinerCelluleAppreciation(l, c, row, r, e); };
        else
            cellule = [c](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState e) { DessinerCelluleValeurs(l, c, row, r, e); };
        TEditionColonne edition;
        const bool saisie = AdministrationEcrans.AccesModification() &&
                            (ProfesseurConnecte == 0 || ProfesseurConnecteEstProfPrincipal || AdministrationEcrans.AutoriseAccesBulletin());
        if (c == kColEvolution || (c >= kColAppreciation1 && saisie))
            edition = [f](TVyxCustomList*, int col, int row, TypeToucheDeValidation& t, bool& cont) {
                f->EditerAppreciationBulletin(col, row, t, cont);
            };
        const std::string bulle = c == kColMoyenneInf ? TexteEcnAffBulletin("EcnAffBulletinMoyenneBasse")
                                  : c == kColMoyenneSup ? TexteEcnAffBulletin("EcnAffBulletinMoyenneHaute") : "";
        g->AjouterColonne(kNomsColonnesBulletin[size_t(c)], c >= kColAppreciation1 ? 100 : (c == kColMatiere ? 120 : 50), titre,
                          nullptr, cellule, edition, bulle);
    }
    g->SurAccederAuPremier = [](vcl::TObject*, TListCoord c) {
        AllerLigneBulletin(gDonnees, 0, c.Y - 1);
        return true;
    };
    g->SurAvancer = [](vcl::TObject*, TListCoord c) {
        AllerLigneBulletin(gDonnees, 0, c.Y - 1);
        return true;
    };
    g->SurRequeteModification = [f](vcl::TObject*, TListCoord c) { return f->BulletinElevePassageEnEdition(c); };
    g->SurContinuerEdition = [f](TVyxCustomList*, TListCoord c, TypeToucheDeValidation t, TListCoord& pas) {
        f->BulletinEleveContinuerEdition(c, t, pas);
    };
    g->SurSuppression = [f](vcl::TObject*) { f->BulletinEleveSurSuppression(); };
    g->SurSelection = [f](vcl::TObject*) {
        TVyxStringList* l = f->BulletinEleve;
        if (l->NombreLignesSelectionnees() > 0 && !l->EditionEnCours()) l->ViderSelection();
        f->BtnPhoto->setEnabled(SelectionRessources[kVueRessourceEleves].Nombre() > 0);
    };
    // the footer lists and the absence row
    f->ListeAbsenceRetard->SupprimerColonnes();
    for (int c = 1; c <= 10; ++c) {
        f->ListeAbsenceRetard->AjouterColonne(
            std::to_string(c), 70, nullptr, nullptr,
            [c](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState) {
                auto& cv = l->Canvas();
                GardeCanevas garde(cv);
                const bool libelle = c == 1 || c == 5 || c == 7 || c == 9;
                cv.Brush.Color = libelle ? vcl::clBtnFace : vcl::clWhite;
                cv.FillRect(r);
                cv.Font.SetColor(vcl::clBlack);
                std::string t;
                switch (c) {
                    case 1: t = TexteEcnAffBulletin("EcnAffBulletinsAbsences"); break;
                    case 2: t = TexteAbsencesBulletin(gDonnees, false); break;
                    case 3: t = TexteAbsencesInjustifiees(gDonnees); break;
                    case 4: t = TexteCoursManquesBulletin(gDonnees); break;
                    case 5: t = TexteEcnAffBulletin("EcnAffBulletinsRetards"); break;
                    case 6: t = TexteRetardsBulletin(gDonnees, false); break;
                    case 7: t = TexteEcnAffBulletin("EcnAffBulletinsPunitions"); break;
                    case 8: t = TextePunitionsBulletin(gDonnees, false); break;
                    case 9: t = TexteEcnAffBulletin("EcnAffBulletinsSanctions"); break;
                    case 10: t = TexteSanctionsBulletin(gDonnees, false); break;
                    default: break;
                }
                DessinerTexteCellule(cv, r, 2, 2, t, libelle ? DT_LEFT : DT_CENTER);
            },
            nullptr, "");
    }
    f->ListeAbsenceRetard->SetFixedRows(0);
    f->ListeAbsenceRetard->SetFixedCols(0);
    f->ListeAbsenceRetard->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
    f->ListeAbsenceRetard->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
    const bool saisiePied = AdministrationEcrans.AccesModification();
    const bool saisieVie = AdministrationEcrans.AccesModification() && ProfesseurConnecte == 0;
    DeclarerListePied(f->ListeAppreciationsGenerales, saisiePied, [f](int row, TypeToucheDeValidation& t, bool& c) {
        f->EditerGenerale(f->ListeAppreciationsGenerales, row, 0, t, c, false);
    });
    DeclarerListePied(f->ListeCommentaires, saisiePied, [f](int row, TypeToucheDeValidation& t, bool& c) {
        f->EditerGenerale(f->ListeCommentaires, row, gDonnees.LignesConseil, t, c, false);
    });
    DeclarerListePied(f->ListeAppreciationCPE, saisieVie, [f](int row, TypeToucheDeValidation& t, bool& c) {
        f->EditerGenerale(f->ListeAppreciationCPE, row, gDonnees.LignesConseil + gDonnees.LignesCommentaires, t, c, true);
    });
    DeclarerListesOrientation(f->ListeFamille, f->ListeConseil);
    for (TVyxStringList* l : {f->ListeAppreciationsGenerales, f->ListeCommentaires, f->ListeAppreciationCPE})
        l->SurSelection = [f, l](vcl::TObject*) {
            f->BulletinEleve->ViderSelection();
            f->BulletinEleve->Invalidate();
            if (!l->EditionEnCours()) l->ViderSelection();
        };
}

void AppliquerColonnesBulletin(int /*mode*/) {
    TFicheAffichageBulletin* f = F_EcnAffBulletin();
    if (!f) return;
    const bool derniere = gDonnees.Periode == 3 || gDonnees.Periode == 5;
    for (int c = 0; c < kNombreColonnesBulletin; ++c) {
        bool affichee = (gDonnees.Colonnes >> c) & 1;
        // the year's average only once the year is complete: third trimester or second semester
        if (c == kColMoyenneAnnuelle) affichee = affichee && derniere;
        f->BulletinEleve->AfficherColonneNommee(kNomsColonnesBulletin[size_t(c)], affichee);
    }
}

void DisposerColonnesBulletin() {
    TFicheAffichageBulletin* f = F_EcnAffBulletin();
    if (!f) return;
    TVyxStringList* g = f->BulletinEleve;
    const int cl = ClasseLargeurEcnAffBulletin();
    const size_t i = size_t(cl - 1), m = gFicheEleve ? 1 : 0;
    vcl::TFont police = g->Font();
    if (GrandesPolices) police.SetHeight(-kPoliceGrande[i]);
    else police.SetSize(kPoliceNormale[i]);
    for (TVyxStringList* l : {g, f->ListeAbsenceRetard, f->ListeAppreciationsGenerales, f->ListeCommentaires,
                              f->ListeAppreciationCPE, f->ListeFamille, f->ListeConseil}) {
        l->SetFont(police);
        l->Canvas().Font.Assign(police);
    }
    int colonnes = 0;
    for (int c = 0; c < kNombreColonnesBulletin; ++c)
        if (g->EstColonneNommeeAffichee(kNomsColonnesBulletin[size_t(c)])) colonnes |= 1 << c;
    g->EcrireLargeurColonneNommee(kNomsColonnesBulletin[kColMatiere], kLargeurMatiereEcnAffBulletin[m][i]);
    // The figures are painted in a type of their own, whatever the width class: a column narrower
    // than a figure cut its first digits ("13,26" read ".3,26"). Such a column takes the figure's
    // width, and the appraisals shown give up what it took.
    const int chiffres = LargeurFiguresBulletin();
    int surplus = 0;
    for (int c = kColVolumeHoraire; c <= kColMoyenneSup; ++c) {
        const int table = c == kColClassement ? kLargeurRang[m][i] : kLargeurNumerique[m][i];
        const int largeur = std::max(table, chiffres);
        if (colonnes & (1 << c)) surplus += largeur - table;
        g->EcrireLargeurColonneNommee(kNomsColonnesBulletin[size_t(c)], largeur);
    }
    int appreciation = LargeurAppreciationBulletin(gFicheEleve, cl, colonnes);
    int affichees = 0;
    for (int c = kColAppreciation1; c <= kColAppreciation3; ++c) affichees += (colonnes >> c) & 1;
    if (appreciation > 0 && affichees > 0) appreciation = std::max(kLargeurAppreciationMin, appreciation - (surplus + affichees - 1) / affichees);
    if (appreciation > 0)
        for (int c = kColAppreciation1; c <= kColAppreciation3; ++c) g->EcrireLargeurColonneNommee(kNomsColonnesBulletin[size_t(c)], appreciation);
    g->SetDefaultRowHeight(HauteurLigneBulletin());
    DefinirHauteursLignesBulletin();
    // the footer lists
    for (TVyxStringList* l : {f->ListeAppreciationsGenerales, f->ListeCommentaires, f->ListeAppreciationCPE}) {
        l->EcrireLargeurColonneNommee("1", kTitrePied[i]);
        l->EcrireLargeurColonneNommee("2", kTextePied[i]);
    }
    for (int k = 1; k <= 6; ++k) f->ListeFamille->EcrireLargeurColonneNommee(std::to_string(k), kLargeursFamille[size_t(k - 1)][i]);
    const int conseil[] = {kLargeursFamille[0][i], kLargeursFamille[1][i], kLargeursFamille[3][i], kLargeursFamille[4][i],
                           kLargeursFamille[2][i] + kLargeursFamille[5][i]};
    for (int k = 1; k <= 5; ++k) f->ListeConseil->EcrireLargeurColonneNommee(std::to_string(k), conseil[k - 1]);
    const std::array<int, 11> absences = {0, 70, 90, cl <= 2 ? 80 : 120, cl <= 2 ? 80 : 120, 70, 30, 70, 30, 70, 30};
    for (int c = 1; c <= 10; ++c) f->ListeAbsenceRetard->EcrireLargeurColonneNommee(std::to_string(c), absences[size_t(c)]);
}

void DefinirHauteursLignesBulletin() {
    TFicheAffichageBulletin* f = F_EcnAffBulletin();
    if (!f) return;
    TVyxStringList* g = f->BulletinEleve;
    const int L = HauteurLigneBulletin();
    g->DefinirNombreLignes(int(gDonnees.Services.size()), 2, 0);
    g->EcrireHauteurLigne(0, 3 * L);
    for (size_t r = 0; r < gDonnees.Services.size(); ++r) g->EcrireHauteurLigne(int(r) + 1, gDonnees.Services[r].Hauteur * L + 4);
}

// ---- Layout --------------------------------------------------------------------------------------

namespace {

bool GenreOrientationAffiche(uint8_t genre) { return gDonnees.RubriquesOrientation[genre].Affichee != 0; }

void DimensionnerListesOrientation(TFicheAffichageBulletin* f) {
    const int L = HauteurLigneBulletin();
    auto hauteur = [L](int rang) { return std::max<int32_t>(1, gDonnees.Orientations[size_t(rang)].Hauteur) * L + 4; };
    const std::vector<int> famille = RangsFamille();
    const uint8_t genreRang = GenreOrientationAffiche(1) ? 1 : 2;
    std::vector<int> duGenre;
    for (int r : famille)
        if (gDonnees.Orientations[size_t(r)].Genre == genreRang) duGenre.push_back(r);
    const int lignes = std::max<int>(1, int(famille.size()));
    f->ListeFamille->DefinirNombreLignes(lignes, 0, 0);
    for (int n = 0; n < lignes; ++n) {
        const int r = size_t(n) < duGenre.size() ? duGenre[size_t(n)] : (size_t(n) < famille.size() ? famille[size_t(n)] : -1);
        f->ListeFamille->EcrireHauteurLigne(n, r >= 0 ? hauteur(r) : L + 4);
    }
    f->ListeConseil->DefinirNombreLignes(1, 0, 0);
    const int c = RangConseil();
    f->ListeConseil->EcrireHauteurLigne(0, c >= 0 ? hauteur(c) : L + 4);
    f->PanelListeFamille->setVisible(GenreOrientationAffiche(1) || GenreOrientationAffiche(2));
    f->PanelListeConseil->setVisible(GenreOrientationAffiche(3) || GenreOrientationAffiche(4));
}

} // namespace

void DisposerListesOrientation() {
    TFicheAffichageBulletin* f = F_EcnAffBulletin();
    if (!f) return;
    const int H = f->PanelOrientation->height(), W = f->PanelOrientation->width();
    const int F_ = f->ListeFamille->LireHauteurLigne(0) * std::max(1, f->ListeFamille->RowCount());
    const int C = f->ListeConseil->LireHauteurLigne(0);
    const bool famille = f->PanelListeFamille->isVisibleTo(f->PanelOrientation);
    const bool conseil = f->PanelListeConseil->isVisibleTo(f->PanelOrientation);
    if (famille && conseil) {
        const int hf = C + 4 < H ? std::min(F_, H - C - 4) : F_;
        f->PanelListeFamille->setGeometry(0, 1, W, hf + 1);
        f->PanelListeConseil->setGeometry(0, 1 + hf + 4, W, C + 1);
    } else if (famille) {
        f->PanelListeFamille->setGeometry(0, F_ < H ? (H - F_) / 2 : 0, W, F_ + 1);
    } else if (conseil) {
        f->PanelListeConseil->setGeometry(0, F_ < H ? (H - F_) / 2 : 0, W, C + 1);
    }
    f->ListeFamille->setGeometry(0, 0, f->PanelListeFamille->width(), f->PanelListeFamille->height());
    f->ListeConseil->setGeometry(0, 0, f->PanelListeConseil->width(), f->PanelListeConseil->height());
}

namespace {

void AfficherOngletsAppreciations(int mode) {
    TFicheAffichageBulletin* f = F_EcnAffBulletin();
    if (!f) return;
    QTabWidget* o = f->OngletAppreciationsBulletin;
    // hiding the tab shown changes the page: the remembered tab must not follow
    const QSignalBlocker bloque(o);
    o->hide();
    o->setTabVisible(0, false);
    o->setTabVisible(1, false);
    o->setTabVisible(3, false);
    f->PanelAppreciationsGenerales->hide();
    const bool orientation = gDonnees.GenresOrientation > 0;
    const bool commentaires = gDonnees.LignesCommentaires > 0;
    const bool vie = gDonnees.VieScolaire.Affichee != 0;
    if (orientation || commentaires || vie) {
        if (mode == 5) {
            o->setTabVisible(3, commentaires);
            o->setTabVisible(0, orientation);
            o->setTabVisible(1, vie);
        }
        DimensionnerListesOrientation(f);
        DimensionnerListePied(f->ListeCommentaires, gDonnees.LignesConseil, gDonnees.LignesCommentaires);
        DimensionnerListePied(f->ListeAppreciationCPE, gDonnees.LignesConseil + gDonnees.LignesCommentaires, vie ? 1 : 0);
        f->PanelAppreciationsGenerales->setParent(f->TabConseilDeClasse);
        f->TabConseilDeClasse->layout()->addWidget(f->PanelAppreciationsGenerales);
        o->show();
        f->LabelApprGenerales->hide();
    } else {
        f->PanelAppreciationsGenerales->setParent(f->PanelBulletin);
        f->LabelApprGenerales->show();
    }
    f->PanelAppreciationsGenerales->show();
    DimensionnerListePied(f->ListeAppreciationsGenerales, 0, gDonnees.LignesConseil);
    const int memorise = OngletAppreciationsBulletinMemorise;
    const int page = memorise == 0 ? 0 : memorise == 1 ? 1 : memorise == 3 ? 3 : 2;
    o->setCurrentIndex(o->isTabVisible(page) ? page : 2);
}

// The appraisal columns shown narrowed by what the grid is wider than its room, never below a few
// words: otherwise the appraisals ran past the page's right edge.
void ResserrerAppreciations(TVyxStringList* g, int trop) {
    int affichees = 0;
    for (int c = kColAppreciation1; c <= kColAppreciation3; ++c) affichees += g->EstColonneNommeeAffichee(kNomsColonnesBulletin[size_t(c)]);
    if (trop <= 0 || affichees == 0) return;
    const int moins = (trop + affichees - 1) / affichees;
    for (int c = kColAppreciation1; c <= kColAppreciation3; ++c) {
        const std::string nom = kNomsColonnesBulletin[size_t(c)];
        g->EcrireLargeurColonneNommee(nom, std::max(kLargeurAppreciationMin, g->LireLargeurColonneNommee(nom) - moins));
    }
}

void PlacerSous(TVyxStringList* g, QLabel* panneau, int colonne, int hauteur) {
    panneau->hide();
    const std::string nom = kNomsColonnesBulletin[size_t(colonne)];
    if (!g->EstColonneNommeeAffichee(nom)) return;
    const int x = g->LireAbscisseColonneNommee(nom);
    panneau->setGeometry(x, 0, g->LireLargeurColonneNommee(nom), hauteur);
    if (colonne != kColVolumeHoraire) panneau->show();
}

} // namespace

void TFicheAffichageBulletin::PanelBulletinPreResize() {
    if (!AffichageBulletinOuvert) return;
    MemoAppreciation->hide();
    DisposerColonnesBulletin();
    const int W = PanelBulletin->width(), H = PanelBulletin->height();
    PanelTitreBulletin->setGeometry(0, 0, W, 20);
    TVyxStringList* g = BulletinEleve;
    const int marge = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->Marge : 0;
    const int hauteurGrille = ClasseLargeurEcnAffBulletin() <= 3 ? H * 6 / 10 : H * 7 / 10;
    ResserrerAppreciations(g, g->CalculerLargeurTotale() + 6 * marge - (W - 8));
    const int largeurGrille = std::min(W - 8, g->CalculerLargeurTotale() + 6 * marge);
    PanelFenetreBulletin->setGeometry(4, 28, std::max(0, largeurGrille), hauteurGrille);
    g->setGeometry(0, 0, PanelFenetreBulletin->width(), PanelFenetreBulletin->height());
    const int bas = PanelFenetreBulletin->y() + hauteurGrille;
    const bool moyennes = PanelMoyenne->property("afficher").toBool();
    const bool absences = ListeAbsenceRetard->property("afficher").toBool();
    int y = bas + 4;
    int gaucheCertificats = 4;
    if (moyennes && Mode != kModeBulletinRequete && Mode != kModeBulletinPlusieurs) {
        const std::pair<QLabel*, int> sous[] = {{Panel1, kColMoyenneEleve}, {PanelClassementGeneral, kColClassement},
                                                {PanelNbPoints, kColNbPoints}, {Panel2, kColMoyenneClasse},
                                                {PanelMoyAnnuelle, kColMoyenneAnnuelle}, {PanelT1, kColRappel1},
                                                {PanelT2, kColRappel2}, {PanelEvolution, kColEvolution},
                                                {PanelVolumeHoraire, kColVolumeHoraire}};
        for (const auto& [p, c] : sous) PlacerSous(g, p, c, 22);
        int droite = 0;
        for (int c : {kColMoyenneClasse, kColMoyenneEleve, kColClassement, kColNbPoints}) {
            const std::string nom = kNomsColonnesBulletin[size_t(c)];
            if (g->EstColonneNommeeAffichee(nom)) {
                droite = g->LireAbscisseColonneNommee(nom) + g->LireLargeurColonneNommee(nom);
                break;
            }
        }
        const bool chiffres = g->EstColonneNommeeAffichee(kNomsColonnesBulletin[kColMoyenneEleve]) ||
                              g->EstColonneNommeeAffichee(kNomsColonnesBulletin[kColClassement]) ||
                              g->EstColonneNommeeAffichee(kNomsColonnesBulletin[kColNbPoints]);
        PanelMoyenne->setGeometry(4, y, chiffres ? droite : 0, 22);
        LabelMoyenneGenerale->setGeometry(0, 0, g->LireLargeurColonneNommee(kNomsColonnesBulletin[kColMatiere]), 22);
        PanelMoyenne->show();
        gaucheCertificats = PanelMoyenne->x() + PanelMoyenne->width() + 4;
        ListeAbsenceRetard->setGeometry(4, y + 24, ListeAbsenceRetard->CalculerLargeurTotale() + 2, 24);
    } else {
        PanelMoyenne->hide();
        if (absences) {
            ListeAbsenceRetard->setGeometry(4, y, ListeAbsenceRetard->CalculerLargeurTotale() + 2, 24);
            gaucheCertificats = ListeAbsenceRetard->x() + ListeAbsenceRetard->width() + 4;
        }
    }
    int x = gaucheCertificats;
    for (QWidget* p : {PanelASSR, PanelB2I, PanelAFPS}) {
        if (p->isHidden()) continue;
        p->setGeometry(x, y, p == PanelAFPS ? 90 : 150, 22);
        x += p->width() + 4;
    }
    LabelASSR->setGeometry(0, 0, 60, 22);
    PanelNiveauASSR->setGeometry(62, 0, 88, 22);
    LabelB2I->setGeometry(0, 0, 60, 22);
    PanelNiveauB2I->setGeometry(62, 0, 88, 22);
    CBAFPS->setGeometry(2, 0, 88, 22);
    const int rangs = (moyennes ? 1 : 0) + (absences ? 1 : 0);
    const int haut = bas + 4 + rangs * 24 + 4;
    const int largeur = std::max(0, W - 16 - 4);
    // shown or not by the refresh, whether or not the host is on screen yet (the pupil file lays the
    // screen out before its tab is shown)
    QWidget* pied = !OngletAppreciationsBulletin->isHidden() ? static_cast<QWidget*>(OngletAppreciationsBulletin) : PanelAppreciationsGenerales;
    if (pied == PanelAppreciationsGenerales && !LabelApprGenerales->isHidden()) {
        LabelApprGenerales->setGeometry(4, haut, largeur, 16);
        pied->setGeometry(4, haut + 18, largeur, std::max(0, H - haut - 18));
    } else {
        pied->setGeometry(4, haut, largeur, std::max(0, H - haut));
    }
    // in the council's tab the panel takes its page's size only once the tabs are on screen: given it
    // now, so the list inside is laid out at its size
    if (pied == OngletAppreciationsBulletin)
        PanelAppreciationsGenerales->resize(largeur, std::max(0, H - haut - OngletAppreciationsBulletin->tabBar()->sizeHint().height()));
    ListeAppreciationsGenerales->setGeometry(0, 0, PanelAppreciationsGenerales->width(), PanelAppreciationsGenerales->height());
    PanelTitreBulletinPreResize();
}

// ---- Refresh -------------------------------------------------------------------------------------

namespace {

void MasquerContenu(TFicheAffichageBulletin* f) {
    for (QWidget* w : {f->PanelFenetreBulletin, f->PanelMoyenne, static_cast<QWidget*>(f->ListeAbsenceRetard),
                       static_cast<QWidget*>(f->CheckBoxInfosAssistant), f->PanelASSR, f->PanelB2I, f->PanelAFPS,
                       static_cast<QWidget*>(f->OngletAppreciationsBulletin), f->PanelAppreciationsGenerales,
                       static_cast<QWidget*>(f->LabelApprGenerales)})
        w->hide();
    f->PanelMoyenne->setProperty("afficher", false);
    f->ListeAbsenceRetard->setProperty("afficher", false);
}

void RemplirLigneMoyennes(TFicheAffichageBulletin* f) {
    f->Panel1->setText(Q_EcnAffBulletin(LireMoyenneGeneraleEleve(gDonnees)));
    f->Panel2->setText(Q_EcnAffBulletin(LireMoyenneGeneraleClasse(gDonnees)));
    f->PanelT1->setText(Q_EcnAffBulletin(LireRappelMoyenneGenerale(gDonnees, 1)));
    f->PanelT2->setText(Q_EcnAffBulletin(LireRappelMoyenneGenerale(gDonnees, 2)));
    f->PanelMoyAnnuelle->setText(Q_EcnAffBulletin(LireMoyenneGeneraleAnnuelle(gDonnees)));
    const uint32_t rang = gDonnees.RangGeneral;
    f->PanelClassementGeneral->setText(rang == 0 ? QString() : Q_EcnAffBulletin(LireRangEleve(rang)));
    f->PanelNbPoints->setText(gDonnees.TotalPoints == 0 ? QString() : Q_EcnAffBulletin(LireTotalPoints(gDonnees)));
    f->PanelVolumeHoraire->clear();
    const std::string signe = LireEvolutionGenerale(gDonnees);
    f->PanelEvolution->setPixmap(ImageEvolution(gDonnees.EvolutionGenerale, QSize(28, 18)));
    f->PanelEvolution->setProperty("signe", Q_EcnAffBulletin(signe));
}

void AfficherColonnesAbsences(TFicheAffichageBulletin* f, const Bulletin& m, bool demiJournees, bool coursManques) {
    TVyxStringList* l = f->ListeAbsenceRetard;
    const bool droit = !ProfNonPrincipal(gDonnees.Classe);
    const bool abs = droit && (m.AbsencesEntete || m.AbsencesVieScolaire);
    const bool ret = droit && (m.RetardsEntete || m.RetardsVieScolaire);
    const bool pun = droit && m.Punitions;
    const bool san = droit && m.Sanctions;
    l->AfficherColonneNommee("1", abs);
    l->AfficherColonneNommee("2", abs);
    l->AfficherColonneNommee("3", abs && demiJournees && (m.AbsencesNonJustifieesEntete || m.AbsencesNonJustifieesVieScolaire));
    l->AfficherColonneNommee("4", abs && coursManques && (m.CoursManquesEntete || m.CoursManquesVieScolaire));
    l->AfficherColonneNommee("5", ret);
    l->AfficherColonneNommee("6", ret);
    l->AfficherColonneNommee("7", pun);
    l->AfficherColonneNommee("8", pun);
    l->AfficherColonneNommee("9", san);
    l->AfficherColonneNommee("10", san);
    const bool visible = abs || ret || pun || san;
    l->DefinirNombreLignes(1, 0, 0);
    l->EcrireHauteurLigne(0, 22);
    l->setVisible(visible);
    l->setProperty("afficher", visible);
}

// The template of the card: the templates' current record, empty when there is none.
Bulletin ModeleCourant() {
    Bulletin b{};
    if (gDonnees.Bulletin && StockageAllerAuRecord(UniteBulletins().Table(), gDonnees.Bulletin)) b = BulletinCourant();
    return b;
}

void EnvelopperSelonColonnes();

void Construire(TFicheAffichageBulletin* f, int mode) {
    // the texts were wrapped while the data was built; the columns have their widths only now
    DisposerColonnesBulletin();
    EnvelopperSelonColonnes();
    DefinirHauteursLignesBulletin();
    AfficherOngletsAppreciations(mode);
    RemplirLigneMoyennes(f);
    const Bulletin m = ModeleCourant();
    const bool moyennes = m.MoyenneGenerale && !ProfNonPrincipal(gDonnees.Classe);
    f->PanelMoyenne->setProperty("afficher", moyennes);
    f->PanelEvolution->setEnabled(gDonnees.EvolutionAutomatique == 0);
    AfficherColonnesAbsences(f, m, gDonnees.DemiJourneesAbsence > 0, gDonnees.CoursManques != 0);
}

// The pupil's class over the period shown, else over the year.
uint32_t ClasseDeLEleve(uint32_t eleve) {
    const SelectionPeriode& s = AffichagePeriodes.Selection;
    if (s.DateDebut > 0 && s.DateFin > 0)
        if (const uint32_t c = LireClasseEleveEntreDates(eleve, s.DateDebut, s.DateFin)) return c;
    uint32_t c = 0;
    ClasseCommuneDesEleves(c, {eleve});
    return c;
}

// The dates of the period shown for a class.
std::pair<double, double> DatesPeriode(uint32_t classe) {
    double debut = 0, fin = 0;
    CalculerDatesPeriodeClasse(classe, AffichagePeriodes.Selection, debut, fin);
    if (debut <= 0 || fin <= 0) LireDatesPeriodeClasse(classe, AffichagePeriodes.PeriodeAffichee, debut, fin);
    return {debut, fin};
}

void Requete(TFicheAffichageBulletin* f, const std::string& texte, bool rouge, ModeAffichageBulletin mode = kModeBulletinRequete) {
    f->Mode = mode;
    f->TitreRouge = rouge;
    f->PanelTitre->setText(Q_EcnAffBulletin(texte));
    MasquerContenu(f);
}

} // namespace

void ActualiserAffichageBulletin(int32_t) {
    TFicheAffichageBulletin* f = F_EcnAffBulletin();
    if (!f || !gDonneesPretes) return;
    TTableStockage* te = UniteEleves().Table();
    std::unique_ptr<TPositionSauvee> garde;
    if (te) garde = std::make_unique<TPositionSauvee>(te);
    const bool donnees = DansDonnees();
    const TSelectionRessource& classes = SelectionRessources[kVueRessourceClasses];
    const TSelectionRessource& eleves = SelectionRessources[kVueRessourceEleves];
    const uint32_t nbEleves = eleves.Nombre();
    uint32_t classe = classes.Nombre() == 1 ? classes.Premier() : 0;
    if (!classe && nbEleves >= 1) classe = ClasseDeLEleve(eleves.Premier());
    bool fait = false;
    if (donnees && AffichagePeriodes.PeriodeAffichee == 0) {
        Requete(f, TexteEcnAffBulletin("EcnAffBulletinSelectionnezPeriodeCorrecte"), true);
        fait = true;
    } else if (donnees && VueRessourceCourante == kVueRessourceGroupes && SelectionRessources[kVueRessourceGroupes].Nombre() == 0) {
        Requete(f, TexteEcnAffBulletin("EcnAffBulletinSelectionnezGroupe"), true);
        fait = true;
    } else if ((!donnees || VueRessourceCourante == kVueRessourceClasses) && classes.Nombre() != 1) {
        if (classes.Nombre() > 1)
            Requete(f, std::to_string(classes.Nombre()) + " " + TexteEcnAffBulletin("EcnAffBulletinClassesSelectionnees"), false,
                    kModeBulletinPlusieurs);
        else
            Requete(f, TexteEcnAffBulletin("EcnAffBulletinSelectionnezClasse"), true);
        fait = true;
    }
    if (!fait) {
        if (nbEleves == 0) {
            // the class's card needs its own right besides the teacher's sight of the class
            if (donnees || (ProfNonPrincipal(classe) && AutorisationProfConsulterNotesBulletins(ProfesseurConnecte, false) == 0) ||
                !AdministrationEcrans.AutoriseAccesBulletinClasse()) {
                Requete(f, TexteEcnAffBulletin("EcnAffBulletinSelectionnezEleve"), true);
            } else {
                MasquerContenu(f);
                f->Mode = kModeBulletinClasse;
                f->TitreRouge = false;
                std::string nom;
                LireNomClasse(classe, nom);
                f->PanelTitre->setText(Q_EcnAffBulletin(TexteEcnAffBulletin("EcnAffBulletinBulletinGeneralDeLaClasse") + " " + nom));
                if (PreparerBulletinClasse(gDonnees, ContexteCalculAffiche(), classe, false, false)) {
                    f->PanelFenetreBulletin->show();
                    AppliquerColonnesBulletin(3);
                    Construire(f, 3);
                } else {
                    Requete(f, gDonnees.Motif, true);
                }
            }
        } else if (nbEleves == 1) {
            MasquerContenu(f);
            f->Mode = kModeBulletinEleve;
            f->TitreRouge = false;
            const uint32_t eleve = eleves.Premier();
            std::string nom;
            if (te && StockageAllerAuRecord(te, eleve)) FormaterNomEleveCourant(3, nom);
            const std::string titre = TitreAvecNom(TexteEcnAffBulletin(ProfNonPrincipal(classe) ? "EcnAffBulletinTitreClient" : "EcnAffBulletinTitre"), nom);
            f->PanelTitre->setText(Q_EcnAffBulletin(titre));
            if (classe && PreparerBulletinEleve(gDonnees, eleve, classe, false)) {
                f->PanelFenetreBulletin->show();
                AppliquerColonnesBulletin(5);
                Construire(f, 5);
                // certificates
                const std::array<QWidget*, 3> boites = {f->PanelASSR, f->PanelB2I, f->PanelAFPS};
                for (size_t i = 0; i < 3; ++i) boites[i]->setVisible(gDonnees.Attestations[i].Affichee != 0);
                f->LabelASSR->setText(Q_EcnAffBulletin(TexteEcnAffBulletin("EcnAffBulletinASSR")));
                f->LabelASSR->setToolTip(Q_EcnAffBulletin(gDonnees.Attestations[0].Titre));
                f->LabelB2I->setText(Q_EcnAffBulletin(TexteEcnAffBulletin("EcnAffBulletinB2I")));
                f->LabelB2I->setToolTip(Q_EcnAffBulletin(gDonnees.Attestations[1].Titre));
                f->PanelNiveauASSR->setEnabled(gDonnees.Attestations[0].Active != 0);
                f->PanelNiveauB2I->setEnabled(gDonnees.Attestations[1].Active != 0);
                f->CBAFPS->setText(Q_EcnAffBulletin(TexteEcnAffBulletin("EcnAfBulletinAFPSCourt")));
                f->CBAFPS->setEnabled(gDonnees.Attestations[2].Active != 0);
                if (te && StockageAllerAuRecord(te, eleve)) {
                    std::string t;
                    LireNiveauASSREleveCourant(t);
                    f->PanelNiveauASSR->setText(Q_EcnAffBulletin(t));
                    LireNiveauB2IEleveCourant(t);
                    f->PanelNiveauB2I->setText(Q_EcnAffBulletin(t));
                    QSignalBlocker b(f->CBAFPS);
                    f->CBAFPS->setChecked(EleveEstTitulaireAFPS());
                }
            } else {
                // no template for the period, or nothing to show: the request, never an empty grid
                Requete(f, gDonnees.Motif.empty() ? TexteEcnAffBulletin("EcnAffBulletinSelectionnezPeriodeCorrecte") : gDonnees.Motif, true);
            }
        } else {
            uint32_t cartes = 0;
            for (uint32_t e : eleves.OrdreSelection()) {
                const auto [debut, fin] = DatesPeriode(ClasseDeLEleve(e));
                if (te && StockageAllerAuRecord(te, e)) cartes += EleveCompterClasses(debut, fin);
            }
            Requete(f, std::to_string(cartes) + " " + TexteEcnAffBulletin("EcnAffBulletinSelectionnesPourImpression"), false, kModeBulletinPlusieurs);
        }
    }
    {
        QPalette p = f->PanelTitre->palette();
        p.setColor(QPalette::WindowText, f->TitreRouge ? Qt::red : Qt::black);
        f->PanelTitre->setPalette(p);
    }
    f->BtnPhoto->setVisible(AdministrationEcrans.AutoriseAffichagePhotoEleve());
    f->BtnPhoto->setEnabled(nbEleves == 1 && AffichagePeriodes.PeriodeAffichee != 0 && AdministrationEcrans.AutoriseAffichagePhotoEleve());
    {
        const QSignalBlocker b(f->BtnPhoto);
        f->BtnPhoto->setChecked(EmplacementsPhoto[kEmplacementPhotoBulletin].Affichee);
    }
    AfficherPhotoEleve(nbEleves > 0 ? eleves.Premier() : 0, kEmplacementPhotoBulletin);
    f->PanelBulletinPreResize();
    f->BulletinEleve->Invalidate();
}

// ---- Entry ---------------------------------------------------------------------------------------

namespace {

// The stored appraisal of (kind, pupil, class, period) for the service: True and the cursor on it.
bool ChercherAppreciation(uint32_t service, int genre) {
    const uint32_t eleve = genre == kGenreClasse ? 0 : gDonnees.Eleve;
    return AppreciationTrouver(service, eleve, genre, gDonnees.Classe, gDonnees.Periode);
}

// The label lines of line k of the row, as the report-card data counts them.
int32_t LignesLibelle(const ServiceBulletin& s, size_t k) {
    const int32_t t = s.ProfesseursAffiches;
    if (k == 0)
        return t * int32_t(!s.ProfesseursDifferents || !s.AfficherSousServices || s.ProfesseurResponsable ||
                           s.AfficherEnseignantsSurMemeLigne) +
               1;
    if (s.AfficherSousServices && s.ProfesseursDifferents)
        return t * int32_t(s.AfficherEnseignantsSousServices && !s.AfficherEnseignantsSurMemeLigne && !s.AfficherSousMatiereEtEnseignant) +
               s.AfficherSousMatieres;
    return t + 1;
}

// Rebuilds the row's lines from what the table holds.
void RecalculerRang(ServiceBulletin& s) {
    const int colonnes = EstEleve() ? gDonnees.ColonnesAppreciation : 1;
    const int32_t maximum = LongueurMaxAppreciation(gDonnees);
    for (size_t k = 0; k < s.Lignes.size(); ++k) {
        LigneNotesBulletin& l = s.Lignes[k];
        const uint32_t service = k == 0 ? s.Service : l.Ligne;
        int32_t hauteur = 1;
        for (int c = 0; c < colonnes && c < 3; ++c) {
            l.Appreciations[size_t(c)].clear();
            l.RecordsAppreciations[size_t(c)] = 0;
            if (!ChercherAppreciation(service, EstEleve() ? c + 1 : kGenreClasse)) continue;
            l.RecordsAppreciations[size_t(c)] = NumeroCourant(UniteAppreciations());
            l.Appreciations[size_t(c)] = gDonnees.Envelopper
                                             ? gDonnees.Envelopper(CouperTexte(AppreciationCourante().Texte.Texte(), maximum), c + 1)
                                             : std::vector<std::string>{AppreciationCourante().Texte.Texte()};
            hauteur = std::max<int32_t>(hauteur, int32_t(l.Appreciations[size_t(c)].size()));
        }
        l.Evolution = EstEleve() && ChercherAppreciation(service, kGenreEvolution) ? AppreciationCourante().Texte.Longueur : 0;
        if (ParSousService(s)) l.Hauteur = std::max(LignesLibelle(s, k), hauteur);
    }
    if (ParSousService(s)) {
        s.Hauteur = 0;
        for (const LigneNotesBulletin& l : s.Lignes) s.Hauteur += std::max<int32_t>(1, l.Hauteur);
    } else if (!s.Lignes.empty()) {
        int32_t n = 0;
        for (const auto& a : s.Lignes[0].Appreciations) n = std::max<int32_t>(n, int32_t(a.size()));
        s.Hauteur = std::max(NombreLignesLibelleService(s.SousServices, s), n);
    }
    s.Hauteur += s.LignesRegroupement;
}

// Every appraisal wrapped again at the width its column has now.
void EnvelopperSelonColonnes() {
    for (ServiceBulletin& s : gDonnees.Services) RecalculerRang(s);
    for (AppreciationGeneraleBulletin& a : gDonnees.AppreciationsGenerales)
        a.Lignes = ChargerLignesAppreciationGenerale(gDonnees, a.Record, a.Hauteur, a.Genre);
}

} // namespace

bool TFicheAffichageBulletin::BulletinElevePassageEnEdition(TListCoord cellule) {
    gRectAssistant = TRect{};
    ServiceBulletin* s = RangEcnAffBulletin(cellule.Y);
    if (!s || !ParSousService(*s)) return true;
    const QPoint souris = DerniereSouris;
    TRect r = BulletinEleve->CalculerRectangleCellule(cellule.X, cellule.Y);
    const int L = HauteurLigneBulletin();
    int y = r.Top + HauteurEntete(*s, L);
    for (size_t k = 0; k < s->Lignes.size(); ++k) {
        y += std::max<int32_t>(1, s->Lignes[k].Hauteur) * L;
        if (souris.y() < y || k + 1 == s->Lignes.size()) {
            LigneEnCours = int32_t(k);
            break;
        }
    }
    RequeteNavigation = 0;
    return true;
}

void TFicheAffichageBulletin::EditerAppreciationBulletin(int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    if (!AffichageBulletinOuvert) return;
    ServiceBulletin* s = RangEcnAffBulletin(row);
    if (!s || !s->Modifiable) return;
    if (PeriodeCloturee()) {
        RefusPeriodeCloturee();
        return;
    }
    const int numero = NumeroColonneGrille(BulletinEleve, col);
    const int genre = GenreDeColonne(numero);
    if (genre == 0) return;
    if (genre == kGenreEvolution && gDonnees.EvolutionAutomatique) return;
    const int L = HauteurLigneBulletin();
    TRect cellule = BulletinEleve->CalculerRectangleCellule(col, row);
    cellule.Right = cellule.Left + BulletinEleve->LireLargeurCol(col);
    // the line
    int ligne = 0;
    TRect rect = cellule;
    rect.Top += HauteurEntete(*s, L);
    if (ParSousService(*s)) {
        const int n = int(s->Lignes.size());
        switch (RequeteNavigation) {
            case -2: ligne = 0; break;
            case -1: ligne = LigneEnCours - 1; break;
            case 1: ligne = LigneEnCours + 1; break;
            case 2: ligne = n - 1; break;
            default: ligne = LigneEnCours; break;
        }
        if (ligne < 0 || ligne >= n) return;
        for (int k = 0; k < ligne; ++k) rect.Top += std::max<int32_t>(1, s->Lignes[size_t(k)].Hauteur) * L;
        rect.Bottom = rect.Top + std::max<int32_t>(1, s->Lignes[size_t(ligne)].Hauteur) * L;
        LigneEnCours = ligne;
    } else {
        rect.Bottom = std::max(rect.Bottom, rect.Top + L);
    }
    RequeteNavigation = 0;
    const uint32_t service = ligne == 0 ? s->Service : s->Lignes[size_t(ligne)].Ligne;
    if (!DroitEcritureEcnAffBulletin(service, genre)) return;
    const int32_t maximum = LongueurMaxAppreciation(gDonnees);
    std::string actuel;
    if (ChercherAppreciation(service, genre)) {
        if (genre == kGenreEvolution) EvolutionEnTexte(AppreciationCourante().Texte.Longueur, actuel);
        else actuel = CouperTexte(AppreciationCourante().Texte.Texte(), maximum);
    }
    std::string texte = actuel;
    bool valide = false;
    bool pickList = false;
    bool parAssistant = false;
    if (genre == kGenreEvolution) {
        pickList = true;
        QWidget ancre(BulletinEleve->Client());
        ancre.setGeometry(rect.Left, rect.Top, rect.Width(), rect.Height());
        valide = ChoisirEvolution(&ancre, actuel, texte);
    } else {
        bool saisieLibre = true;
        if (AdministrationEcrans.EstAssistantAppreciationActif()) {
            // the cell the assistant fills stays yellow while it is open
            gRectAssistant = rect;
            BulletinEleve->PeindreCelluleEditee = true;
            BulletinEleve->Invalidate();
            bool passer = false, accepte = false;
            NotesEcrans.OuvrirAssistantAppreciation(passer, accepte, genre, false, 0);
            gRectAssistant = TRect{};
            if (!AffichageBulletinOuvert) return;
            BulletinEleve->PeindreCelluleEditee = false;
            BulletinEleve->Invalidate();
            if (!passer) {
                saisieLibre = false;
                parAssistant = true;
                valide = accepte;
                if (accepte) texte = AppreciationGeneriqueCourante().Texte.Texte();
                touche = tvAucune;
            }
        }
        if (saisieLibre)
            valide = SaisirTexteRicheDansRectangleListe(*BulletinEleve, rect, -1, maximum, false, false, true,
                                                        TesterToucheNavigation, touche, texte);
    }
    const bool abandon = !parAssistant && (FinSaisie & (fsAbandonnee | fsSortie)) != 0;
    bool creationRatee = false;
    if (valide) {
        texte = CouperTexte(texte, maximum);
        const bool existe = ChercherAppreciation(service, genre);
        if (existe && !texte.empty()) {
            if (genre == kGenreEvolution) ModifierEvolutionAppreciation(EvolutionDepuisTexte(texte));
            else if (texte != actuel) ModifierIntituleAppreciation(texte);
        } else if (existe) {
            SupprimerAppreciation();
        } else if (!texte.empty()) {
            const uint32_t eleve = genre == kGenreClasse ? 0 : gDonnees.Eleve;
            if (!CreerAppreciation(eleve, gDonnees.Classe, service, genre, gDonnees.Periode, texte)) {
                creationRatee = true;
                touche = tvAucune;
            }
        }
        RecalculerRang(*s);
        FichierBaseDonnees.MarquerBaseModifiee();
        DefinirHauteursLignesBulletin();
        BulletinEleve->Invalidate();
    }
    // a failed creation, a cancel, a lost focus, the pick list and the assistant end the walk where it is
    continuer = valide && !pickList && !parAssistant && !abandon && !creationRatee;
}

void TFicheAffichageBulletin::BulletinEleveContinuerEdition(TListCoord cellule, TypeToucheDeValidation touche, TListCoord& pas) {
    if (BulletinEleve->EtatSaisie & esCreation) return;   // the list's own moves
    ServiceBulletin* s = RangEcnAffBulletin(cellule.Y);
    const bool plusieurs = s && ParSousService(*s);
    const int n = plusieurs ? int(s->Lignes.size()) : 1;
    const int ligne = plusieurs ? LigneEnCours : 0;
    const int lignes = BulletinEleve->RowCount();
    auto editable = [this](int c) { return c >= 0 && c < BulletinEleve->ColCount() && BulletinEleve->ColonneGrilleEditable(c); };
    switch (touche) {
        case tvRetour:
            if (ligne + 1 < n) {
                pas = {0, 0};
                RequeteNavigation = 1;
                return;
            }
            RequeteNavigation = -2;
            if (editable(cellule.X + 1) || [&] {
                    for (int c = cellule.X + 1; c < BulletinEleve->ColCount(); ++c)
                        if (editable(c)) return true;
                    return false;
                }()) {
                pas = {1, 0};
                return;
            }
            {
                // the next row, at the first column of the run of editable columns ending here
                int debut = cellule.X;
                while (debut - 1 >= 0 && editable(debut - 1)) --debut;
                pas = {debut - cellule.X, cellule.Y + 1 < lignes ? 1 : 0};
                if (pas.Y == 0) pas = {0, 1};   // past the last row: the list ends the walk
            }
            return;
        case tvFlecheHaut:
            if (ligne > 0) {
                pas = {0, 0};
                RequeteNavigation = -1;
            } else if (cellule.Y - 1 >= BulletinEleve->FixedRows()) {
                pas = {0, -1};
                RequeteNavigation = 2;
            } else {
                pas = {0, 0};
                RequeteNavigation = 0;
            }
            return;
        case tvFlecheBas:
            if (ligne + 1 < n) {
                pas = {0, 0};
                RequeteNavigation = 1;
            } else if (cellule.Y + 1 < lignes) {
                pas = {0, 1};
                RequeteNavigation = -2;
            } else {
                pas = {0, 0};
                RequeteNavigation = 0;
            }
            return;
        case tvFlecheGauche:
            RequeteNavigation = 0;
            pas = editable(cellule.X - 1) ? TListCoord{-1, 0} : TListCoord{0, 0};
            return;
        case tvFlecheDroite:
            RequeteNavigation = 0;
            pas = editable(cellule.X + 1) ? TListCoord{1, 0} : TListCoord{0, 0};
            return;
        default:
            // Tab, Shift+Tab, Ctrl+Home, Ctrl+End, Page Up, Page Down: the list's own moves, from
            // the first line of the cell they reach
            RequeteNavigation = -2;
            return;
    }
}

void TFicheAffichageBulletin::BulletinEleveSurSuppression() {
    if (!AffichageBulletinOuvert) return;
    const int row = BulletinEleve->Courante().Y;
    ServiceBulletin* s = RangEcnAffBulletin(row);
    if (!s) return;
    const int colonnes = EstEleve() ? gDonnees.ColonnesAppreciation : 1;
    const auto genre = [](int k) { return EstEleve() ? k : kGenreClasse; };
    bool droit = false;
    for (int k = 1; k <= colonnes; ++k) droit = droit || DroitEcritureEcnAffBulletin(s->Service, genre(k));
    // the key deletes as an entry writes: under the right, never in a closed period
    if (RefuserSansDroit(s->Modifiable && droit, "EcnAffBulletinSuppressionNonAutorisee")) return;
    if (PeriodeCloturee()) {
        RefusPeriodeCloturee();
        return;
    }
    for (int k = 1; k <= colonnes; ++k)
        if (DroitEcritureEcnAffBulletin(s->Service, genre(k)) && ChercherAppreciation(s->Service, genre(k))) SupprimerAppreciation();
    RecalculerRang(*s);
    DefinirHauteursLignesBulletin();
    BulletinEleve->Invalidate();
}

void TFicheAffichageBulletin::PanelEvolutionDblClick() {
    if (!AffichageBulletinOuvert || !EstEleve() || gDonnees.EvolutionAutomatique) return;
    if (PeriodeCloturee()) {
        RefusPeriodeCloturee();
        return;
    }
    std::string signe;
    if (!ChoisirEvolution(PanelEvolution, LireEvolutionGenerale(gDonnees), signe)) return;
    const bool existe = AppreciationTrouver(0, gDonnees.Eleve, kGenreEvolution, gDonnees.Classe, gDonnees.Periode);
    if (existe && signe.empty()) SupprimerAppreciation();
    else if (existe) ModifierEvolutionAppreciation(EvolutionDepuisTexte(signe));
    else if (!signe.empty()) CreerAppreciation(gDonnees.Eleve, gDonnees.Classe, 0, kGenreEvolution, gDonnees.Periode, signe);
    gDonnees.EvolutionGenerale = AppreciationTrouver(0, gDonnees.Eleve, kGenreEvolution, gDonnees.Classe, gDonnees.Periode)
                                     ? AppreciationCourante().Texte.Longueur
                                     : 0;
    FichierBaseDonnees.MarquerBaseModifiee();
    RemplirLigneMoyennes(this);
}

void TFicheAffichageBulletin::PanelNiveauASSRDblClick() {
    if (!AffichageBulletinOuvert || !EstEleve()) return;
    int ligne = 0;
    if (!DialoguesEcrans.ChoisirNiveauASSR || !DialoguesEcrans.ChoisirNiveauASSR(PanelNiveauASSR, ligne) || ligne < 1) return;
    TTableStockage* te = UniteEleves().Table();
    TPositionSauvee garde(te);
    if (!StockageAllerAuRecord(te, gDonnees.Eleve)) return;
    ModifierChampEleve(ChampEleve::CertificationSecurite, uint32_t(ligne - 1));
    std::string t;
    LireNiveauASSREleveCourant(t);
    PanelNiveauASSR->setText(Q_EcnAffBulletin(t));
}

void TFicheAffichageBulletin::PanelNiveauB2IDblClick() {
    if (!AffichageBulletinOuvert || !EstEleve()) return;
    int ligne = 0;
    if (!DialoguesEcrans.ChoisirNiveauB2I || !DialoguesEcrans.ChoisirNiveauB2I(PanelNiveauB2I, ligne) || ligne < 1) return;
    TTableStockage* te = UniteEleves().Table();
    TPositionSauvee garde(te);
    if (!StockageAllerAuRecord(te, gDonnees.Eleve)) return;
    ModifierTitulaireB2IEleveParHandle(gDonnees.Eleve, uint8_t(ligne - 1));
    std::string t;
    LireNiveauB2IEleveCourant(t);
    PanelNiveauB2I->setText(Q_EcnAffBulletin(t));
}

void TFicheAffichageBulletin::CBAFPSClick() {
    if (!AffichageBulletinOuvert || !EstEleve()) return;
    ModifierTitulaireAFPSEleveParHandle(gDonnees.Eleve, CBAFPS->isChecked());
}

void TFicheAffichageBulletin::EditerGenerale(TVyxStringList* liste, int row, int decalage, TypeToucheDeValidation& touche,
                                             bool& continuer, bool vieScolaire) {
    continuer = false;
    if (!AffichageBulletinOuvert) return;
    const size_t i = size_t(decalage + row);
    if (i >= gDonnees.AppreciationsGenerales.size()) return;
    AppreciationGeneraleBulletin& a = gDonnees.AppreciationsGenerales[i];
    if (ProfNonPrincipal(gDonnees.Classe)) return;
    if (!a.Modifiable || !DroitEcritureEcnAffBulletin(0, a.Genre)) return;
    if (PeriodeCloturee()) {
        RefusPeriodeCloturee();
        return;
    }
    (void)vieScolaire;
    std::string actuel;
    if (AppreciationGeneraleTrouver(gDonnees.Eleve, a.Genre, gDonnees.Classe, gDonnees.Periode))
        actuel = AppreciationCourante().Texte.Texte();
    std::string texte = actuel;
    const bool valide = SaisirTexteRicheDansCelluleListe(*liste, 1, row, 255, false, false, true, TesterToucheNavigation, touche, texte);
    const bool abandon = (FinSaisie & (fsAbandonnee | fsSortie)) != 0;
    bool creationRatee = false;
    if (valide) {
        texte = CouperTexte(texte, 255);
        const bool existe = AppreciationGeneraleTrouver(gDonnees.Eleve, a.Genre, gDonnees.Classe, gDonnees.Periode);
        if (existe && !texte.empty()) {
            if (texte != actuel) ModifierIntituleAppreciation(texte);
        } else if (existe) {
            SupprimerAppreciation();
        } else if (!texte.empty()) {
            if (!CreerAppreciation(gDonnees.Eleve, gDonnees.Classe, 0, a.Genre, gDonnees.Periode, texte)) {
                creationRatee = true;
                touche = tvAucune;
            }
        }
        a.Lignes = ChargerLignesAppreciationGenerale(gDonnees, a.Record, a.Hauteur, a.Genre);
        FichierBaseDonnees.MarquerBaseModifiee();
        DimensionnerListePied(liste, decalage, liste->RowCount());
        liste->Invalidate();
    }
    continuer = valide && !abandon && !creationRatee;
}

// ---- Spell check ---------------------------------------------------------------------------------

namespace {

bool AUneFaute(const QString& texte) {
    spell::TCorrecteurOrthographique* c = CorrecteurPartage();
    return c && !c->Fautes(texte).empty();
}

// The interactive check of the edit: the dialog only over a text with a mistake; on the last cell
// of a pass the end of the check is reported. False when the user cancelled.
bool VerifierInteractif(QTextEdit* zone, bool derniere) {
    spell::TCorrecteurOrthographique* c = CorrecteurPartage();
    if (!c) return true;
    bool fini = true;
    if (!c->Fautes(zone->toPlainText()).empty()) {
        TDialogueCorrection d(zone, *c, zone->window());
        if (d.Suivante()) d.exec();
        fini = d.result() == QDialog::Accepted;
    }
    if (fini && derniere) AfficherMessage(true, TexteEcnAffBulletin("CorTerminee"), TexteEcnAffBulletin("CorTitre"), gmInformation, mbOK);
    return fini;
}

struct CelluleEcnAffBulletin {
    TVyxStringList* Liste;
    int Colonne, Ligne;
    QTextEdit* Zone;
    int Hauteur;
    std::function<std::string()> Lire;
    std::function<void(const std::string&)> Ecrire;
};

// One pass over the cells; False when it was cancelled.
bool Passe(const std::vector<CelluleEcnAffBulletin>& cellules) {
    for (size_t i = 0; i < cellules.size(); ++i) {
        const CelluleEcnAffBulletin& c = cellules[i];
        const bool derniere = i + 1 == cellules.size();
        const std::string texte = c.Lire();
        c.Zone->setPlainText(Q_EcnAffBulletin(texte));
        if (!derniere && !AUneFaute(c.Zone->toPlainText())) continue;
        c.Liste->EcrirePremiereLigneVisible(std::max(c.Liste->FixedRows(), std::min(c.Ligne, c.Liste->RowCount() - 1)));
        TRect r = c.Liste->CalculerRectangleCellule(c.Colonne, c.Ligne);
        c.Zone->setParent(c.Liste->Client());
        c.Zone->setGeometry(r.Left + 2, r.Top + 2, c.Liste->LireLargeurCol(c.Colonne), c.Hauteur);
        c.Zone->show();
        const bool fini = VerifierInteractif(c.Zone, derniere);
        if (!fini) {
            c.Zone->hide();
            return false;
        }
        const std::string nouveau = win::FromQString(c.Zone->toPlainText());
        if (nouveau != texte) c.Ecrire(nouveau);
        c.Zone->hide();
    }
    return true;
}

} // namespace

void TFicheAffichageBulletin::LancerLeCorrecteur() {
    if (!AffichageBulletinOuvert) return;
    if (TesterSaisieEnCours()) {
        TerminerSaisieEnCours(false);
        return;
    }
    if (Mode != kModeBulletinEleve && Mode != kModeBulletinClasse) return;
    const int32_t maximum = LongueurMaxAppreciation(gDonnees);
    std::vector<CelluleEcnAffBulletin> grille;
    for (size_t r = 0; r < gDonnees.Services.size(); ++r) {
        ServiceBulletin& s = gDonnees.Services[r];
        if (!s.Modifiable) continue;
        for (int n = 1; n <= (EstEleve() ? gDonnees.ColonnesAppreciation : 1); ++n) {
            const int numero = kColAppreciation1 + n - 1;
            const std::string nom = kNomsColonnesBulletin[size_t(numero)];
            if (!BulletinEleve->EstColonneNommeeAffichee(nom) || !BulletinEleve->EstColonneEditable(BulletinEleve->LireNumeroColonne(nom)))
                continue;
            const int genre = GenreDeColonne(numero);
            const int colonne = BulletinEleve->LirePositionAfficheeColonne(BulletinEleve->LireNumeroColonne(nom)) - 1;
            const uint32_t service = s.Service;
            grille.push_back({BulletinEleve, colonne, int(r) + 1, Correcteurs[0], 200,
                              [service, genre, maximum] {
                                  return ChercherAppreciation(service, genre) ? CouperTexte(AppreciationCourante().Texte.Texte(), maximum)
                                                                              : std::string();
                              },
                              [this, service, genre, maximum, r](const std::string& t) {
                                  // deleted meanwhile, or no longer the user's to write: the correction is dropped
                                  if (!DroitEcritureEcnAffBulletin(service, genre) || !ChercherAppreciation(service, genre)) return;
                                  ModifierIntituleAppreciation(CouperTexte(t, maximum));
                                  RecalculerRang(gDonnees.Services[r]);
                                  FichierBaseDonnees.MarquerBaseModifiee();
                              }});
        }
    }
    const std::vector<uint32_t> eleves = SelectionRessources[kVueRessourceEleves].OrdreSelection();
    auto pied = [this](TVyxStringList* liste, QTextEdit* zone, int premier, int nombre) {
        std::vector<CelluleEcnAffBulletin> cellules;
        for (int k = 0; k < nombre; ++k) {
            const size_t i = size_t(premier + k);
            if (i >= gDonnees.AppreciationsGenerales.size()) break;
            const AppreciationGeneraleBulletin& a = gDonnees.AppreciationsGenerales[i];
            if (!a.Modifiable || ProfNonPrincipal(gDonnees.Classe)) continue;
            const uint8_t genre = a.Genre;
            cellules.push_back({liste, 1, k, zone, 40,
                                [genre] {
                                    return AppreciationGeneraleTrouver(gDonnees.Eleve, genre, gDonnees.Classe, gDonnees.Periode)
                                               ? CouperTexte(AppreciationCourante().Texte.Texte(), 255)
                                               : std::string();
                                },
                                [i, genre](const std::string& t) {
                                    if (!DroitEcritureEcnAffBulletin(0, genre) ||
                                        !AppreciationGeneraleTrouver(gDonnees.Eleve, genre, gDonnees.Classe, gDonnees.Periode))
                                        return;
                                    ModifierIntituleAppreciation(CouperTexte(t, 255));
                                    AppreciationGeneraleBulletin& g = gDonnees.AppreciationsGenerales[i];
                                    g.Lignes = ChargerLignesAppreciationGenerale(gDonnees, g.Record, g.Hauteur, g.Genre);
                                    FichierBaseDonnees.MarquerBaseModifiee();
                                }});
        }
        return cellules;
    };
    try {
        Passe(grille);
        OngletAppreciationsBulletinChange();
        QTabWidget* o = OngletAppreciationsBulletin;
        if (o->isVisible() && o->isTabVisible(1)) {
            o->setCurrentIndex(1);
            Passe(pied(ListeAppreciationCPE, Correcteurs[1], gDonnees.LignesConseil + gDonnees.LignesCommentaires, 1));
        }
        if (PanelAppreciationsGenerales->isVisible() || (o->isVisible() && o->isTabVisible(2))) {
            if (o->isVisible()) o->setCurrentIndex(2);
            Passe(pied(ListeAppreciationsGenerales, Correcteurs[2], 0, gDonnees.LignesConseil));
        }
        if (o->isVisible() && o->isTabVisible(3)) {
            o->setCurrentIndex(3);
            Passe(pied(ListeCommentaires, Correcteurs[3], gDonnees.LignesConseil, gDonnees.LignesCommentaires));
        }
    } catch (...) {
        SelectionRessources[kVueRessourceEleves].Definir(eleves);
        ActualiserAffichageBulletin(0);
        throw;
    }
    SelectionRessources[kVueRessourceEleves].Definir(eleves);
    ActualiserAffichageBulletin(0);
}

// ---- Registration --------------------------------------------------------------------------------

void InscrireAffichageBulletin() {
    NotesDonnees.LongueurAppreciationBulletin = LongueurAppreciationBulletinAffiche;
    TVueCoquille vue = ecranAffichageBulletin.Vue();
    vue.Actualiser = ActualiserAffichageBulletin;
    InscrireVueBulletin(kVueBulletinEleve, vue);
    InscrireEcranFicheEleve(kFicheBulletin, VueEcran(ActiverAffichageBulletin, DesactiverAffichageBulletin,
                                                      ActualiserAffichageBulletin, DimensionnerAffichageBulletin));
    // the pupils chosen in the docked panel: the card follows them
    InscrireSuiviEleveCourant(SuiviEleve::Bulletin, [] {
        if (AffichageBulletinOuvert) ActualiserAffichageBulletin(0);
    });
    RegistreCoquille().AjouterRepondeur(
        "BtnCorrecteur", {"AffichageBulletin", [] { return AffichageBulletinOuvert && FicheAffichageBulletin != nullptr; },
                          [](int32_t) {
                              if (TFicheAffichageBulletin* f = F_EcnAffBulletin()) f->LancerLeCorrecteur();
                          }});
}

void FinaliserAffichageBulletin() { ecranAffichageBulletin.Finaliser(); }

} // namespace tvl
