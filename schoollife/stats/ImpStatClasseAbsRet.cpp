/*
 * Turns the texts held by the class rates view into printed rows and draws those rows cell by cell
 * on a report band. The form copies the view into source_, and a print pass copies it again just
 * before filling. Defining the band's columns sets ClassesParBloc, which the fill then uses to cut
 * the table into blocks. Each row made goes into lignes_ and its cell texts into listes_, tied by
 * the index Liste, through which Dessiner finds them again. Absences and lateness share all of
 * this and differ in wording, options key, window height and a few title parts.
 */
#include "schoollife/stats/ImpStatClasseAbsRet.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "basefile/FichiersAnnexes.h"
#include "controls/EtatFenetre.h"
#include "controls/RegistreCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/Collation.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"

namespace tvl {

using namespace vcl;

namespace {

// TColor holds blue, green, red from the high byte down, so this is red FF, green E1, blue F0: a
// light pink.
constexpr TColor kRoseImpStatClasse = 0xF0E1FF;
constexpr uint8_t kQuatreBordsImpStatClasse = bcHaut | bcDroite | bcBas | bcGauche;
// Title rows: row 0 carries the period, row 1 the comment, and DessinerTitre leaves row 2 empty as
// a gap above the table.
constexpr uint32_t kLignesFixesImpStatClasse = 3;

// The form created last, or null. It is a plain pointer that owns nothing: the constructor sets it
// and the destructor clears it.
TFicheImpStatClasse* ouverteImpStatClasse = nullptr;

// What sets the two printouts apart. Options is the key under which the panel's settings are
// loaded and saved, Hauteur a window height, and the other members are translation keys, to be
// passed through TraduireCle before display.
struct ReglagesImpStatClasse {
    const char* Options;
    const char* TitreFenetre;
    int Hauteur;
    const char* TitreImpression;
    const char* TitrePage;
    const char* Commentaire1;
    const char* Commentaire2;
    const char* MotifConcerne;
    const char* MotifsConcernes;
};

// Both tables are static, so the returned reference stays valid for the whole run and callers may
// keep it.
const ReglagesImpStatClasse& ReglagesStatClasse(bool retards) {
    static const ReglagesImpStatClasse absences{"impStatAbsenceClasse", "EcnImpStatAbsenceClasseTitreFenetre", 370,
                                                "EcnImpStatAbsenceClasseTitreImpression", "EcnImpStatAbsenceClasseTitrePageAbsences",
                                                "EcnImpStatAbsenceClasseCommentPctAbs1", "EcnImpStatAbsenceClasseCommentPctAbs2",
                                                "EcnImpStatAbsenceClasseMotifConcerne", "EcnImpStatAbsenceClasseMotifsConcernes"};
    static const ReglagesImpStatClasse retards_{"impStatRetardClasse", "EcnImpStatRetardClasseTitreFenetre", 362,
                                                "EcnImpStatRetardClasseTitreImpression", "EcnImpStatRetardClasseTitrePageRetards",
                                                "EcnImpStatRetardClasseCommentPctAbs1", "EcnImpStatRetardClasseCommentPctAbs2",
                                                "EcnImpStatRetardClasseMotifConcerne", "EcnImpStatRetardClasseMotifsConcernes"};
    return retards ? retards_ : absences;
}

// Gives null for a choice of 4 or more instead of reading past the array, so each caller has to
// test the result before translating it.
const char* ParChoixStatClasse(uint8_t choix, const std::array<const char*, 4>& cles) { return choix < 4 ? cles[choix] : nullptr; }

// Cuts by bytes. The limits passed, 100 and 50, match the capacities of Texte1 and Texte2 in the
// staging row LigneImpStatClasse, so change them together.
std::string Couper(std::string t, size_t n) {
    if (t.size() > n) t.resize(n);
    return t;
}

// The rows of one fill; every row appended carries the current block's class-column count.
class RemplissageImpStatClasse {
public:
    // The source and the callback are held by reference and must outlive this object. A block size
    // of 0 is raised to 1, since with 0 the class range would never advance and Remplir would loop
    // forever.
    RemplissageImpStatClasse(const SourceImpStatClasse& s, uint32_t parPage, uint32_t parBloc,
                             const std::function<void(const LigneStatClasseImp&)>& ajouter)
        : s_(s), R_(parPage), N_(std::max<uint32_t>(parBloc, 1)), ajouter_(ajouter) {}

    // Walks the classes block by block and prints every source row in each block. With 10 classes
    // and 4 a block, the ranges are 0-4, 4-8 and 8-10, end excluded, and colonnes_ is 4, 4, then
    // 2. With no class at all, one block of just rates and labels comes out.
    void Remplir() {
        if (R_ < kLignesParPageMinStatClasse || s_.Lignes.empty()) return;
        const uint32_t classes = uint32_t(s_.NomsClasses.size());
        uint32_t premiere = 0, derniere = std::min(classes, N_);
        // Set before any row is made, because Nouvelle copies it into each row and Motifs derives
        // its line capacity from it.
        colonnes_ = int32_t(derniere - premiere);
        if (s_.AvecMotifs) Motifs();
        for (;;) {
            for (size_t i = 0; i < s_.Lignes.size(); ++i) {
                if (i == 0 || lignes_ % R_ == 0) {
                    // Three header rows and one data row need four places. At 40 rows a page with
                    // 38 used, two blank rows are added and the headers open the next page. At a
                    // page start the whole page is free, so nothing is added.
                    if (R_ - lignes_ % R_ < 4) CompleterPage();
                    Entetes(premiere, derniere);
                }
                const SourceImpStatClasse::Ligne& l = s_.Lignes[i];
                LigneStatClasseImp r = Nouvelle(kLigneStatStatClasse);
                r.Texte1 = Couper(l.Taux, 100);
                r.Texte2 = Couper(l.Libelle, 50);
                // Cells are stored relative to the block: in a block starting at class 4, class 5
                // lands at index 1. A source row that is too short is filled with empty texts, so
                // the list always has colonnes_ entries.
                for (uint32_t k = premiere; k < derniere; ++k) r.Cellules.push_back(k < l.Cellules.size() ? l.Cellules[k] : "");
                Ajouter(r);
            }
            if (derniere >= classes) break;
            premiere = derniere;
            derniere = std::min(classes, derniere + N_);
            colonnes_ = int32_t(derniere - premiere);
            Ajouter(Nouvelle(kVideStatClasse));
        }
    }

private:
    LigneStatClasseImp Nouvelle(uint8_t genre) const {
        LigneStatClasseImp l;
        l.Genre = genre;
        l.ColonnesClasses = colonnes_;
        return l;
    }
    void Ajouter(const LigneStatClasseImp& l) {
        ajouter_(l);
        ++lignes_;
    }
    // Adds nothing when the last row ended exactly on a page boundary.
    void CompleterPage() {
        while (lignes_ % R_ != 0) Ajouter(Nouvelle(kVideStatClasse));
    }

    // A line holds as many reasons as the first block prints: the first under the label column,
    // each further one over two of its class columns.
    void Motifs() {
        const ReglagesImpStatClasse& g = ReglagesStatClasse(s_.Retards);
        LigneStatClasseImp t = Nouvelle(kTitreMotifsStatClasse);
        t.Texte1 = Couper(TraduireCle(s_.Motifs.size() <= 1 ? g.MotifConcerne : g.MotifsConcernes) + " :", 100);
        Ajouter(t);
        // With 5 class columns a line takes 5 / 2 + 1 = 3 reasons, so 7 reasons make lines of 3, 3
        // and 1. With one class column, only the reason under the label column fits.
        const size_t parLigne = size_t(colonnes_) / 2 + 1;
        for (size_t k = 0; k < s_.Motifs.size(); k += parLigne) {
            LigneStatClasseImp l = Nouvelle(kLigneMotifsStatClasse);
            const size_t fin = std::min(s_.Motifs.size(), k + parLigne);
            l.Cellules.assign(s_.Motifs.begin() + std::ptrdiff_t(k), s_.Motifs.begin() + std::ptrdiff_t(fin));
            // Counts the reasons after the first: 2 for a line of three, 0 for a line of one.
            // Dessiner uses it to know how many double-width cells to draw.
            l.MotifsSuivants = int32_t(l.Cellules.size()) - 1;
            Ajouter(l);
        }
        Ajouter(Nouvelle(kVideStatClasse));
    }

    // The order is fixed: rates, class names, row kind. Dessiner stretches each class name over
    // the row below and frames the corner cell over the row above, so the last two must stay
    // adjacent and on one page, which Remplir ensures by leaving room before calling this.
    void Entetes(uint32_t premiere, uint32_t derniere) {
        LigneStatClasseImp taux = Nouvelle(kTauxClassesStatClasse);
        if (s_.Retards) {
            taux.Texte1 = Couper(TraduireCle("EcnImpStatRetardClasseDesRetards"), 100);
        } else {
            // The label is cut first and the whole again once the counting mode is added, so a
            // long label may shorten or drop the parenthesis. An unknown mode adds none.
            std::string t = Couper(TraduireCle("EcnAffStatClasseAbsRetDesAbsences"), 100);
            if (const char* mode = ParChoixStatClasse(s_.Comptabilisation, {"EcnImpStatAbsenceClasseHrsCours", "EcnImpStatAbsenceClasseDJbrutes",
                                                                             "EcnImpStatAbsenceClasseDJcalcul", "EcnImpStatAbsenceClasseDJbullet"}))
                t += " (" + TraduireCle(mode) + ")";
            taux.Texte1 = Couper(t, 100);
        }
        LigneStatClasseImp noms = Nouvelle(kNomsClassesStatClasse);
        noms.Texte2 = Couper(TraduireCle("TvlConstClasse"), 50);
        for (uint32_t k = premiere; k < derniere; ++k) {
            taux.Cellules.push_back(k < s_.TauxClasses.size() ? s_.TauxClasses[k] : "");
            noms.Cellules.push_back(s_.NomsClasses[k]);
        }
        LigneStatClasseImp genre = Nouvelle(kGenreLignesStatClasse);
        if (const char* mot = ParChoixStatClasse(s_.ChoixPourTaux, {"TvlAffStatClasseAbsRetJours", "TvlAffStatClasseAbsRetHeures",
                                                                      "TvlAffStatClasseAbsRetProfesseurs", "TvlAffStatClasseAbsRetMatieres"}))
            genre.Texte2 = Couper(TraduireCle(mot), 50);
        Ajouter(taux);
        Ajouter(noms);
        Ajouter(genre);
    }

    const SourceImpStatClasse& s_;
    const uint32_t R_, N_;
    const std::function<void(const LigneStatClasseImp&)>& ajouter_;
    uint32_t lignes_ = 0;
    int32_t colonnes_ = 0;
};

} // namespace

// A printable width of 1900 leaves 1900 - 150 - 450 = 1300, and 1300 / 225 = 5.77 gives 5 classes.
// The test on a negative remainder comes before the conversion, as a negative double cannot be
// converted to an unsigned integer.
uint32_t ClassesParBlocStatClasse(double largeurImprimable) {
    const double reste = largeurImprimable - kLargeurTauxImpStatClasse - kLargeurLibelleImpStatClasse;
    if (reste <= 0) return 1;
    return std::max<uint32_t>(1, uint32_t(std::floor(reste / kLargeurClasseImpStatClasse)));
}

void RemplirLignesStatClasse(const SourceImpStatClasse& s, uint32_t parPage, uint32_t parBloc,
                             const std::function<void(const LigneStatClasseImp&)>& ajouter) {
    RemplissageImpStatClasse(s, parPage, parBloc, ajouter).Remplir();
}

// Joins the title, the lower-cased counting wording (absences only, when there is one), the
// linking word and the chosen criterion. An unknown criterion gives an empty title.
std::string TitrePageStatClasse(const SourceImpStatClasse& s) {
    const char* mot = ParChoixStatClasse(s.ChoixPourTaux, {"EcnAffStatClasseAbsRetJour", "EcnAffStatClasseAbsRetHeure",
                                                           "EcnAffStatClasseAbsRetProfesseur", "EcnAffStatClasseAbsRetMatiere"});
    if (!mot) return "";
    std::string t = TraduireCle(ReglagesStatClasse(s.Retards).TitrePage) + " ";
    if (!s.Retards && !s.Comptage.empty()) t += win::LowerCase1252(s.Comptage) + " ";
    return t + TraduireCle("EcnImpStatAbsenceClasseTitrePagePar") + " " + TraduireCle(mot);
}

std::string CommentaireStatClasse(const SourceImpStatClasse& s) {
    const ReglagesImpStatClasse& g = ReglagesStatClasse(s.Retards);
    const char* donne = ParChoixStatClasse(s.ChoixPourTaux, {"EcnImpStatAbsenceClasseJourDonne", "EcnImpStatAbsenceClasseHeureDonnee",
                                                             "EcnImpStatAbsenceClasseProfDonne", "EcnImpStatAbsenceClasseMatiereDonnee"});
    return "(" + TraduireCle(s.LigneOuColonne ? g.Commentaire2 : g.Commentaire1) + " " + (donne ? TraduireCle(donne) : "") + ")";
}

// ---- form ------------------------------------------------------------------------------------------

TFicheImpStatClasse::TFicheImpStatClasse(bool retards, QWidget* owner) : TForm(owner), retards_(retards) {
    setObjectName(retards ? "FicheImpStatRetardClasse" : "FicheImpStatAbsenceClasse");
    QRVCLReport1.LignesFixes = kLignesFixesImpStatClasse;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {});
    RelierFicheImpression(this);
    // Read at creation so that the caller can test Erreur before showing the form, and so that
    // FormShow has the data for the page title.
    source_ = SourceImpStatClasseEcran();
    if (source_.Lignes.empty()) Erreur = TraduireCle("EcnImpStatAbsenceMotifAucuneRessource");
    ouverteImpStatClasse = this;
}

TFicheImpStatClasse::~TFicheImpStatClasse() {
    // An older form destroyed after a newer one was created must leave the newer one's pointer in
    // place.
    if (ouverteImpStatClasse == this) ouverteImpStatClasse = nullptr;
}

void TFicheImpStatClasse::FormShow() {
    const ReglagesImpStatClasse& g = ReglagesStatClasse(retards_);
    TQRVCLImprimante& p = *QRVCLImprimante1;
    OuvrirPanneauImpression(*this, p, 496, g.Hauteur, TraduireCle(g.TitreFenetre));
    ChargerPanneauImpression(p, g.Options);
    p.SetRessourcesAffichage(false);
    EnteteSansPiedImpression(p, true, TitrePageStatClasse(source_));
}

// Saves under the same key FormShow loads from, which keeps the settings of the two printouts
// apart.
void TFicheImpStatClasse::FormClose() { SauverPanneauImpression(*QRVCLImprimante1, ReglagesStatClasse(retards_).Options); }

void TFicheImpStatClasse::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TitrePageStatClasse(source_));
}

void TFicheImpStatClasse::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpStatClasse::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle(ReglagesStatClasse(retards_).TitreImpression);
    p.LignesFixes = kLignesFixesImpStatClasse;
    p.LignesParPageMin = kLignesParPageMinStatClasse;
    p.CleDocumentVide = "EcnImpStatAbsenceMotifAucuneRessource";
    // Uses ClassesParBloc as QRVCLReport1DefinirColonne left it; if the columns were not defined
    // first, it would still be the initial 1 or the value of an earlier pass.
    p.Remplir = [this](uint32_t parPage) {
        // what the view shows now: a class or reason deleted since reads as the view reads it
        source_ = SourceImpStatClasseEcran();
        // Indexes in Liste restart at 0 with each fill, so lists left from an earlier one would be
        // matched to the wrong rows.
        listes_.clear();
        RemplirLignesStatClasse(source_, parPage, ClassesParBloc, [this](const LigneStatClasseImp& l) {
            LigneImpStatClasse& n = lignes_.Nouvelle();
            n.Genre = l.Genre;
            n.Texte1.Affecter(l.Texte1);
            n.Texte2.Affecter(l.Texte2);
            n.MotifsSuivants = l.MotifsSuivants;
            n.ColonnesClasses = l.ColonnesClasses;
            // Taken before the push, so it is the index of the list about to be added. Rows
            // without cells also add an empty list, keeping one list per row.
            n.Liste = uint32_t(listes_.size());
            listes_.push_back(l.Cellules);
            lignes_.Ajouter();
        });
    };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    listes_.clear();
    return DernierPassage.Imprime;
}

// ---- the page band -------------------------------------------------------------------------------

void TFicheImpStatClasse::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    // Multiplied by 10 to reach tenths of a millimetre, the unit of the kLargeur constants.
    const double largeur = (QRVCLReport1.PageWidth() - QRVCLReport1.LeftMargin() - QRVCLReport1.RightMargin()) * 10;
    ClassesParBloc = ClassesParBlocStatClasse(largeur);
    std::vector<double> parts = {kLargeurTauxImpStatClasse, kLargeurLibelleImpStatClasse};
    // Keeps the two fixed widths and appends one class width per class column. A single scale then
    // applies to all parts, so their proportions hold.
    parts.resize(2 + ClassesParBloc, kLargeurClasseImpStatClasse);
    const double echelle = CalculerEchelleLargeurs(QRVCLReport1, parts);
    for (size_t k = 0; k < parts.size(); ++k) {
        // Columns count from 1: rate, label, then classes from 3. The number is captured by value,
        // so each column's callback keeps its own.
        const int colonne = int(k) + 1;
        bande->AjouterColonneMethode(0, 255, parts[k] * echelle,
                                     [this, colonne](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
                                         Dessiner(colonne, b, ligne, etat, c, rect);
                                     });
    }
}

bool TFicheImpStatClasse::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

void TFicheImpStatClasse::DessinerTitre(int colonne, TQRVCLBande& b, int32_t ligne, TCanvas& c) {
    // Called for every column of a title row, but the text spans the full width, so only column 1
    // draws it.
    if (colonne != 1 || ligne > 1) return;
    TRect r{};
    b.CalculerPositionColonnes(r, 1, int32_t(ClassesParBloc) + 2);
    b.CalculerPositionLignes(r, ligne, ligne);
    const int taille = c.Font.Size();
    std::string texte;
    if (ligne == 0) {
        // lifted towards the page header
        r.Top -= (3 * r.Height()) / 2;
        texte = source_.Periode;
        c.Font.SetSize(taille + 1);
    } else {
        texte = CommentaireStatClasse(source_);
    }
    // The enlarged size set for row 0 applies here; the saved size is put back afterwards because
    // the canvas serves the following cells too.
    b.DefinirPoliceCellule(c, clBlack, fsBold);
    b.EcrireTexteCellule(c, r, texte, DT_CENTER | DT_VCENTER, false, "");
    c.Font.SetSize(taille);
}

void TFicheImpStatClasse::Dessiner(int col, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
    if (etat.LigneTitre) {
        DessinerTitre(col, b, ligne, c);
        return;
    }
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpStatClasse& l = lignes_.Courante();
    if (l.Genre == kVideStatClasse) return;
    static const std::vector<std::string> aucune;
    // Imprimer empties listes_ once the pass is over, so an index may no longer have a list; the
    // cells then read as empty.
    const std::vector<std::string>& liste = l.Liste < listes_.size() ? listes_[l.Liste] : aucune;
    const int c0 = col - 3;  // class cell of the block, from 0
    const auto texteDe = [&](size_t k) { return k < liste.size() ? liste[k] : std::string(); };
    // Background first, then text, then borders, since a later fill would cover what is already
    // drawn. The text is one size smaller than the band's font, and the size is restored for the
    // next cell.
    const auto cellule = [&](TRect r, const std::string& texte, uint16_t format, uint8_t bords, TColor fond, TFontStyles style) {
        const int taille = c.Font.Size();
        c.Font.SetSize(taille - 1);
        b.RemplirFondCellule(c, r, fond, true);
        b.DefinirPoliceCellule(c, clBlack, style);
        b.EcrireTexteCellule(c, r, texte, uint16_t(format | DT_VCENTER), true, ".");
        if (bords) TQRVCLBande::TracerBordsCellule(c, r, bords, clBlack);
        c.Font.SetSize(taille);
    };
    const TColor alternance = TColor(CouleurAlternanceLignes(true, Configuration.CouleurAlternance));
    // The last block may hold fewer classes than the band has columns: with 2 classes in a band of
    // 4, columns 5 and 6 fail this test and stay blank.
    const bool classe = c0 >= 0 && c0 < l.ColonnesClasses;
    switch (l.Genre) {
    case kNomsClassesStatClasse:
        if (col == 1) cellule(rect, "", DT_LEFT, bcGauche | bcDroite, kRoseImpStatClasse, fsBold);
        else if (col == 2) cellule(rect, l.Texte2.Texte(), DT_RIGHT, 0, clSilver, fsBold);
        else if (classe) {
            TRect r = rect;
            // The name fills two rows; the row-kind row draws nothing in class columns, which
            // leaves the lower half intact.
            b.CalculerPositionLignes(r, ligne, ligne + 1);
            cellule(r, texteDe(size_t(c0)), DT_CENTER, kQuatreBordsImpStatClasse, clSilver, fsBold);
        }
        return;
    case kGenreLignesStatClasse:
        if (col == 1) cellule(rect, "", DT_LEFT, bcGauche | bcBas | bcDroite, kRoseImpStatClasse, fsBold);
        else if (col == 2) {
            cellule(rect, l.Texte2.Texte(), DT_LEFT, 0, clSilver, fsBold);
            // The frame and diagonal cover both corner rows and are drawn with the lower one,
            // whose fill would otherwise erase half of them. The diagonal runs from top left to
            // bottom right, between the right-aligned upper word and the left-aligned lower one.
            TRect r = rect;
            b.CalculerPositionLignes(r, ligne - 1, ligne);
            TQRVCLBande::TracerBordsCellule(c, r, kQuatreBordsImpStatClasse, clBlack);
            c.Pen.Color = clBlack;
            c.MoveTo(r.Left, r.Top);
            c.LineTo(r.Right, r.Bottom);
        }
        return;
    case kTauxClassesStatClasse:
        if (col == 1) {
            TRect r = rect;
            // Merges the rate and label columns. Column 2 then draws nothing itself, as its class
            // index is -1.
            b.CalculerPositionColonnes(r, 1, 2);
            cellule(r, l.Texte1.Texte(), DT_CENTER, bcHaut | bcDroite | bcGauche, kRoseImpStatClasse, 0);
        } else if (classe) {
            cellule(rect, texteDe(size_t(c0)), DT_RIGHT, kQuatreBordsImpStatClasse, kRoseImpStatClasse, 0);
        }
        return;
    case kTitreMotifsStatClasse:
        if (col == 1) {
            TRect r = rect;
            b.CalculerPositionColonnes(r, 1, int32_t(ClassesParBloc) + 2);
            cellule(r, l.Texte1.Texte(), DT_LEFT, 0, clWhite, fsBold | fsUnderline);
        }
        return;
    case kLigneMotifsStatClasse:
        if (col == 2) cellule(rect, texteDe(0), DT_LEFT, 0, clWhite, 0);
        else if (classe && c0 % 2 == 0 && c0 < 2 * l.MotifsSuivants) {
            TRect r = rect;
            // Each further reason starts on an even class cell and covers two columns: cell 0
            // shows reason 1, cell 2 reason 2. The limit keeps the pair within the block's last
            // class column.
            b.CalculerPositionColonnes(r, col, std::min(col + 1, int(l.ColonnesClasses) + 2));
            cellule(r, texteDe(size_t(c0 / 2 + 1)), DT_LEFT, 0, clWhite, 0);
        }
        return;
    case kLigneStatStatClasse:
        if (col == 1) cellule(rect, l.Texte1.Texte(), DT_RIGHT, kQuatreBordsImpStatClasse, kRoseImpStatClasse, 0);
        else if (col == 2) cellule(rect, l.Texte2.Texte(), DT_LEFT, kQuatreBordsImpStatClasse, clSilver, 0);
        else if (classe) cellule(rect, texteDe(size_t(c0)), DT_RIGHT, kQuatreBordsImpStatClasse, c0 % 2 ? alternance : clWhite, 0);
        return;
    default: return;
    }
}

// ---- entry points ----------------------------------------------------------------------------------

void InitialiserImpStatClasseAbsRet() {
    // Registers the function that answers the print command, so this has to run before the command
    // can reach these printouts.
    RegistreCoquille().AjouterRepondeurImpression("ImpStatClasseAbsRet", LancerImpressionStatClasse);
}

void FinaliserImpStatClasseAbsRet() {
    // Acts on the form created last, and does nothing if that one is already destroyed.
    if (ouverteImpStatClasse) ouverteImpStatClasse->Close();
}

} // namespace tvl
