/*
 * Draws one of four brevet pages for one pupil inside a rectangle of a canvas. ImprimerPageBrevet
 * picks the page class, whose Imprimer works down the sheet: it sets the columns, the font and the
 * row height, takes cells at the current position y_, draws in them, then moves on with
 * LigneSuivante or Avancer. Position, row height, columns and font are state shared by the drawing
 * methods, so a rectangle matches only the state it was taken in, and text has to be measured in
 * the font that will write it. The school sheet also works through the global FicheBrevetCourante.
 */
#include "printouts/results/PagesFicheBrevet.h"

#include <QPainter>
#include <algorithm>
#include <utility>

#include "controls/AdministrationPourEcrans.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "print/device/EnTeteEtablissement.h"
#include "print/engine/ImpressionDessin.h"
#include "tables/NumerosTables.h"
#include "tables/notes/TvlAffFicheBrevet2008.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr TColor kNoirPage = 0x000000, kArgentPage = 0xC0C0C0, kGrisCoche = 0x808080;
constexpr double kMargeHorizontaleCm = 0.1;
// Les items du B2i par domaine.
constexpr int kItemsB2i[5] = {6, 7, 7, 5, 4};

std::string ClePage(const char* cle) { return TraduireCle(cle); }

} // namespace

// ---------------------------------------------------------------- options

TOptionsFicheBrevet::TOptionsFicheBrevet() {
    // One row per entry of Documents, in the same order: title key, then subtitle key. The null
    // marks the school sheet, whose subtitle is not a fixed text: its Imprimer reads it from the
    // pupil's series.
    const char* cles[4][2] = {{"EcnImpFicheBrevet2008TitreFiche", nullptr},
                              {"EcnImpFicheBrevet2008TitreLV", "EcnImpFicheBrevet2008SousTitreLV"},
                              {"EcnImpFicheBrevet2008TitreB2i", "EcnImpFicheBrevet2008SousTitreB2i"},
                              {"EcnImpFicheBrevet2008TitreAttestation", "EcnImpFicheBrevet2008SousTitreAttestation"}};
    for (size_t i = 0; i < 4; ++i) {
        Documents[i].Titre = ClePage(cles[i][0]);
        if (cles[i][1]) Documents[i].SousTitre = ClePage(cles[i][1]);
    }
}

// ---------------------------------------------------------------- columns

void TColonnes::Ajouter(double cm) { largeurs_.push_back(convertisseur_.CmEnPixelsX(cm)); }

// Gives column i whatever the other columns leave of the total width. With a total of 1000 pixels
// and other columns of 300 and 200, it gets 500; when the others already exceed the total it gets
// 0, not a negative width. Call it after the last Ajouter, because a column added later is not
// deducted. An index without a column changes nothing.
void TColonnes::Ajuster(size_t i) {
    if (i >= largeurs_.size()) return;
    int32_t autres = 0;
    for (size_t j = 0; j < largeurs_.size(); ++j)
        if (j != i) autres += largeurs_[j];
    largeurs_[i] = std::max(0, largeurTotale_ - autres);
}

// Sums the widths of the n columns before the wanted one, so Gauche(0) is 0 and Gauche(n) is also
// the right edge of column n - 1. An n beyond the last column gives the full width of the columns.
// The result is relative to the page's left edge, which callers add.
int32_t TColonnes::Gauche(size_t n) const {
    int32_t g = 0;
    for (size_t j = 0; j < n && j < largeurs_.size(); ++j) g += largeurs_[j];
    return g;
}

// ---------------------------------------------------------------- the page

TImpressionPage::TImpressionPage(TCanvas& canvas, const TOptionsFicheBrevet& options, const TRect& rect, uint32_t eleve)
    : canvas_(canvas),
      convertisseur_(std::make_unique<TConvertisseurUnitesImp>(canvas.Painter() ? canvas.Painter()->device() : nullptr)),
      page_(rect), options_(options), eleve_(eleve), y_(rect.Top) {
    // les centimètres à la résolution de la police : celle de l'imprimante sur son canevas, même
    // quand le rapport enregistre ses pages sur un autre périphérique
    convertisseur_->ResolutionX = convertisseur_->ResolutionY = canvas.Font.PixelsPerInch();
    // Built after the resolution is set, so that column widths are converted at the same
    // resolution as row heights.
    colonnes_ = std::make_unique<TColonnes>(*convertisseur_, rect.Width());
    // The caller's font is kept before the first change; the destructor puts it back.
    policeSauvee_.Assign(canvas.Font);
    Police(10);
    canvas_.Font.SetColor(kNoirPage);
}

// Runs on every way out of Imprimer, including the early return of the school sheet, so the canvas
// gets its font back in each case.
TImpressionPage::~TImpressionPage() { canvas_.Font.Assign(policeSauvee_); }

// Size and style are both set at each call, so bold or italic never carries over from the previous
// text.
void TImpressionPage::Police(int points, TFontStyles style) {
    canvas_.Font.SetSize(points);
    canvas_.Font.SetStyle(style);
}

int32_t TImpressionPage::MargeVerticale() const { return convertisseur_->CmEnPixelsY(Cm(0.05, 0.03)); }
int32_t TImpressionPage::MargeHorizontale() const { return convertisseur_->CmEnPixelsX(kMargeHorizontaleCm); }

// Shrinks a cell by the margins on its four sides. Text goes in this inner rectangle when it must
// stay clear of the frame, while the frame itself is drawn on the full cell.
TRect TImpressionPage::RectangleInterieur(const TRect& r) const {
    return Rect(r.Left + MargeHorizontale(), r.Top + MargeVerticale(), r.Right - MargeHorizontale(), r.Bottom - MargeVerticale());
}

// The current row over the full page width, whatever the columns are. It is computed from y_ and
// hauteurLigne_ at the time of the call, so it has to be taken again after a move or a change of
// height.
TRect TImpressionPage::RectangleLigne() const { return Rect(page_.Left, y_, page_.Right, y_ + hauteurLigne_); }

// Without columns the cell is the whole row, which lets code draw right after Vider. An index past
// the end is brought back to the last column: with three columns, asking for 5 gives column 2.
TRect TImpressionPage::RectangleColonne(size_t i) const {
    if (colonnes_->Nombre() == 0) return RectangleLigne();
    i = std::min(i, colonnes_->Nombre() - 1);
    const int32_t gauche = page_.Left + colonnes_->Gauche(i);
    return Rect(gauche, y_, gauche + colonnes_->Largeur(i), y_ + hauteurLigne_);
}

// Moves down without touching the row height, so the next row keeps the height set before the gap.
void TImpressionPage::Avancer(double cm) { y_ += convertisseur_->CmEnPixelsY(cm); }
void TImpressionPage::HauteurLigne(double cm) { hauteurLigne_ = convertisseur_->CmEnPixelsY(cm); }
// Measures with the font in place, so Police must come first. The sample has both an ascender and
// a descender, and a margin is added above and below.
void TImpressionPage::HauteurLigneTexte() { hauteurLigne_ = canvas_.TextHeight("Ag") + 2 * MargeVerticale(); }

void TImpressionPage::TexteMultiligne(const TRect& r, const std::string& texte, int32_t alignH, int32_t alignV) {
    TDessinImp::EcrireTexteMultiligne(canvas_, r, texte, alignH, alignV, 0, " ", "");
}

// Draws a 0.3 cm square at the left of r, centred on its height, and returns its side so that the
// caller can move past it. With r.Top at 100, a height of 40 and a side of 12, the square runs
// from 114 to 126. The horizontal conversion serves both sides, which works because the
// constructor gives both axes one resolution.
int32_t TImpressionPage::DessinerCase(const TRect& r, bool cochee) {
    const int32_t cote = convertisseur_->CmEnPixelsX(0.3);
    const int32_t haut = r.Top + (r.Height() - cote) / 2;
    const TRect carre = Rect(r.Left, haut, r.Left + cote, haut + cote);
    // The fill comes before the border, which would otherwise be partly covered.
    if (cochee) TDessinImp::RemplirRect(canvas_, carre, kGrisCoche);
    canvas_.Pen.Color = kNoirPage;
    TDessinImp::TracerBords(canvas_, carre, 0x10);
    return cote;
}

// Writes the label, then puts the box after the width of the label plus three spaces. The width is
// measured in the current font, so the font must not change between the two. The box position does
// not depend on r.Right: the cell has to be wide enough for the label, the gap and the box.
void TImpressionPage::DessinerCaseLibellee(const TRect& r, const std::string& texte, bool cochee) {
    TDessinImp::EcrireTexte(canvas_, r, texte, 0, 2, true, "");
    TRect c = r;
    c.Left += canvas_.TextWidth(texte + "   ");
    DessinerCase(c, cochee);
}

// Without an image or without room, nothing is drawn, which also avoids dividing by a zero size.
void TImpressionPage::DessinerLogo(const TRect& r) {
    const QImage logo = LogoEtablissement();
    if (logo.isNull() || r.Empty()) return;
    // The smaller ratio keeps the proportions and fits both directions. A 200 by 100 image in a
    // 100 by 100 rectangle gets 0.5, becomes 100 by 50 and is shifted down by 25 to be centred. A
    // small image is enlarged in the same way.
    const double echelle = std::min(double(r.Width()) / logo.width(), double(r.Height()) / logo.height());
    const int l = int(logo.width() * echelle), h = int(logo.height() * echelle);
    const int x = r.Left + (r.Width() - l) / 2, y = r.Top + (r.Height() - h) / 2;
    canvas_.StretchDraw(Rect(x, y, x + l, y + h), logo);
}

// Draws the school's details, the grey title block and the logo from the current position, and
// returns the height at which it started. It replaces the columns with its own two and leaves them
// in place, so each page calls Vider before setting its own.
int32_t TImpressionPage::DessinerEntete(uint8_t document) {
    const int32_t premier = y_;
    Police(10);
    colonnes_->Vider();
    // Without a logo, column 0 still exists with a width of zero. The texts can then stay in
    // column 1 in both cases, and that column takes the full width.
    colonnes_->Ajouter(options_.AvecLogo ? 2.7 : 0.0);
    colonnes_->Ajouter(0);
    colonnes_->Ajuster(1);
    HauteurLigneTexte();
    Police(10, fsBold);
    TDessinImp::EcrireTexte(canvas_, RectangleColonne(1), AdministrationEcrans.NomEtablissement(), 0, 2, true, "");
    Police(10);
    // Written in the same cell as the school name, on the same row; only the horizontal alignment
    // separates the two.
    TDessinImp::EcrireTexte(canvas_, RectangleColonne(1), ClePage("EcnImpResultatBrevetAcademie") + AdministrationEcrans.AcademieEtablissement(), 1, 2,
                            true, "");
    LigneSuivante();
    TDessinImp::EcrireTexte(canvas_, RectangleColonne(1),
                            AdministrationEcrans.CodePostalEtablissement() + " " + AdministrationEcrans.VilleEtablissement(), 0, 2, true, "");
    const std::string departement = AdministrationEcrans.DepartementEtablissement();
    // A department that is empty or made only of spaces is left out together with its label, so no
    // label is printed alone.
    if (departement.find_first_not_of(' ') != std::string::npos)
        TDessinImp::EcrireTexte(canvas_, RectangleColonne(1), ClePage("EcnImpResultatBrevetDepartement") + departement, 1, 2, true, "");
    LigneSuivante();
    LigneSuivante();
    Avancer(0.4);

    const DocumentFicheBrevet& d = options_.Document(document);
    const std::string titre = d.AvecTitre ? d.Titre : std::string();
    // The school sheet takes the series label that its Imprimer stored beforehand, and
    // AvecSousTitre has no effect on it. For the other documents, an unticked title or subtitle
    // becomes an empty text: the grey band is still drawn and the layout below does not move.
    const std::string sousTitre = document == kPageBrevetFicheScolaire ? sousTitreFiche_ : d.AvecSousTitre ? d.SousTitre : std::string();
    const int32_t deuxCm = convertisseur_->CmEnPixelsX(2);
    HauteurLigne(0.7);
    TRect boite = RectangleColonne(1);
    boite.Left += deuxCm;
    boite.Right -= deuxCm;
    TDessinImp::RemplirRect(canvas_, boite, kArgentPage);
    Police(14, fsBold);
    const int32_t hauteur = TDessinImp::HauteurPoliceAjustee(canvas_, RectangleInterieur(boite), titre);
    // The fitted height may only reduce the 14 point font, never enlarge it. With a current height
    // of -19, a result of 25 keeps -19 and a result of 12 gives -12. The sign follows the VCL
    // convention, where a negative Height is the character height without internal leading. A
    // result of zero or less leaves the font as it is.
    if (hauteur > 0) canvas_.Font.SetHeight(-std::min(hauteur, std::abs(canvas_.Font.Height())));
    TDessinImp::EcrireTexte(canvas_, boite, titre, 2, 2, true, "");
    LigneSuivante();
    Police(10);
    HauteurLigne(0.5);
    boite = RectangleColonne(1);
    boite.Left += deuxCm;
    boite.Right -= deuxCm;
    boite.Bottom += 1;
    TDessinImp::RemplirRect(canvas_, boite, kArgentPage);
    TDessinImp::EcrireTexte(canvas_, boite, sousTitre, 2, 2, true, "");
    // The logo comes last because its height is known only now: its rectangle goes from the first
    // header row to the bottom of the subtitle row. It must be taken before LigneSuivante, which
    // would move the bottom.
    if (options_.AvecLogo) {
        TRect logo = RectangleColonne(0);
        logo.Top = premier;
        DessinerLogo(RectangleInterieur(logo));
    }
    LigneSuivante();
    return premier;
}

std::string TImpressionPage::TexteNomEleve() const {
    std::string nom;
    FormaterNomEleve(eleve_, 2, nom);
    return nom;
}

std::string TImpressionPage::TexteNeLe() const {
    // The translated label may carry spaces at either end. They are removed so that exactly one
    // space, added in the return, separates it from the date.
    std::string ne = ClePage("EcnImpResultatBrevetNeeLe");
    while (!ne.empty() && ne.back() == ' ') ne.pop_back();
    while (!ne.empty() && ne.front() == ' ') ne.erase(ne.begin());
    std::string lieu;
    double naissance = 0;
    // The two readers work on the current pupil, so they run inside SurEnregistrement, which is
    // given the pupil's number. The values are copied to locals because the text is built after
    // the block.
    SurEnregistrement(UniteEleves(), eleve_, [&] {
        naissance = EleveCourant().DateNaissance;
        LireLieuNaissanceEleveCourant(lieu);
    });
    return ne + " " + DateEnTexteCourt(naissance) + ClePage("EcnImpFicheBrevet2008NeA") + lieu;
}

// Writes the name and the exam session on one row, then the birth line. It uses full rows only, so
// the columns left by the header do not matter.
void TImpressionPage::DessinerEleve() {
    Police(10, fsBold);
    HauteurLigneTexte();
    double debut = 0, fin = 0;
    AnneeScolaire(debut, fin);
    int32_t annee = 0, mois = 0, jour = 0;
    DecoderDate(fin, annee, mois, jour);
    const uint32_t classe = LireClasseEleveEntreDates(eleve_, debut, fin);
    // The session is the year in which the school year ends, N, when the pupil's class has the
    // level returned by NiveauDeQuatriemeOuTroisieme(1); for another level, or without a class, it
    // is N + 1. The test on 0 comes first so that no level is asked for a missing class.
    if (classe == 0 || LireNiveauClasse(classe) != NiveauDeQuatriemeOuTroisieme(1)) ++annee;
    TDessinImp::EcrireTexte(canvas_, RectangleLigne(), TexteNomEleve(), 0, 2, true, "");
    TDessinImp::EcrireTexte(canvas_, RectangleLigne(), ClePage("EcnImpFicheBrevet2008Session") + " " + std::to_string(annee), 1, 2, true, "");
    LigneSuivante();
    Police(9);
    TDessinImp::EcrireTexte(canvas_, RectangleLigne(), TexteNeLe(), 0, 2, true, "");
    LigneSuivante();
}

// Draws a statement, a yes and a no box, then the captions for date and name. Both boxes are
// passed as unticked whatever the pupil's data, so they print empty. The method clears the columns
// and leaves a single one of 14 cm behind.
void TImpressionPage::DessinerSignature(const std::string& texte) {
    Police(9, fsBold);
    HauteurLigneTexte();
    colonnes_->Vider();
    TDessinImp::EcrireTexte(canvas_, RectangleLigne(), texte, 0, 2, true, "");
    LigneSuivante();
    Avancer(0.5);
    Police(9);
    TRect r = RectangleLigne();
    // The box is drawn at the old left edge, then the edge moves by its side plus a margin, so
    // that the word starts after it. The same rectangle is pushed along the row for the word and
    // for the second box.
    r.Left += DessinerCase(r, false) + MargeHorizontale();
    const std::string oui = ClePage("EcnImpFicheBrevet2008Oui") + "  ";
    TDessinImp::EcrireTexte(canvas_, r, oui, 0, 2, false, "");
    r.Left += canvas_.TextWidth(oui);
    r.Left += DessinerCase(r, false) + MargeHorizontale();
    TDessinImp::EcrireTexte(canvas_, r, ClePage("EcnImpFicheBrevet2008Non"), 0, 2, false, "");
    LigneSuivante();
    Avancer(0.4);
    colonnes_->Ajouter(14);
    Police(9, fsBold);
    TDessinImp::EcrireTexte(canvas_, RectangleColonne(0), ClePage("EcnImpFicheBrevet2008SignatureLe"), 1, 2, true, "");
    LigneSuivante();
    TDessinImp::EcrireTexte(canvas_, RectangleColonne(0), ClePage("EcnImpFicheBrevet2008SignatureNom"), 1, 2, true, "");
    LigneSuivante();
}

namespace {

// Reads the language from the pupil's own record, so the language sheet does not need the school
// sheet's context. A pupil without a subject gives an empty text.
std::string LibelleMatiereA2(uint32_t eleve) {
    uint32_t matiere = 0;
    SurEnregistrement(UniteEleves(), eleve, [&] { matiere = LireMatiereA2EleveCourant(); });
    return matiere ? LireLibelleMatiere(matiere) : std::string();
}

// ---------------------------------------------------------------- school sheet

// Le contexte de la fiche pendant une page : celui de l'écran quand il est ouvert (l'impression le
// reconstruit ensuite pour son propre élève), sinon un contexte de la page, rendu à la fin.
class ContexteFichePage {
public:
    ContexteFichePage() {
        if (!FicheBrevetCourante) {
            // The global pointer designates a member of this object, so the object has to live as
            // long as the sheet is being read. This is also why it cannot be copied.
            FicheBrevetCourante = &propre_;
            propre_actif_ = true;
        }
    }
    ~ContexteFichePage() {
        if (propre_actif_) {
            // The table is released while the pointer is still set, as the call receives no
            // context as argument. When the screen owns the context, neither step is done.
            FicheBrevetLibererTable();
            FicheBrevetCourante = nullptr;
        }
    }
    ContexteFichePage(const ContexteFichePage&) = delete;
    ContexteFichePage& operator=(const ContexteFichePage&) = delete;

private:
    TypeFicheBrevet propre_;
    bool propre_actif_ = false;
};

// The school sheet: header, pupil, subject table, skills, then the head's opinion. Its order of
// drawing matters, since each part starts where the previous one stopped and the opinion takes the
// height that is left.
class TImpressionFicheScolaire : public TImpressionPage {
public:
    using TImpressionPage::TImpressionPage;
    void Imprimer() override {
        // Declared first, so it is destroyed after everything that uses the sheet; fiche points
        // into this context until the end of the method.
        ContexteFichePage contexte;
        double debut = 0, fin = 0;
        AnneeScolaire(debut, fin);
        // The class is looked up over the 365 days that start with the school year, not up to its
        // end date as DessinerEleve does.
        const uint32_t classe = LireClasseEleveEntreDates(eleve_, debut, debut + 364);
        ConstruireFicheBrevet(classe, eleve_, true);
        // Read from the global after the construction, then checked: the table must exist and
        // belong to this pupil before anything is drawn.
        TypeFicheBrevet* fiche = FicheBrevetCourante;
        // Un élève sans série n'a pas de fiche : ne rien imprimer plutôt que celle d'un autre.
        if (!fiche || !fiche->TableConstruite || fiche->Eleve != eleve_) return;
        // Must be filled before DessinerEntete, which prints it as the subtitle. If the exam table
        // is not available, the subtitle stays empty and its band is still drawn.
        sousTitreFiche_.clear();
        if (UniteExamensScolaires().Table())
            SurEnregistrement(UniteExamensScolaires(), fiche->Serie, [&] { ExamenScolaireDonnerLibelleSerie(false, sousTitreFiche_); });
        DessinerEntete(kPageBrevetFicheScolaire);
        Avancer(0.6);
        DessinerEleve();
        Avancer(Cm(0.6, 0.3));
        DessinerMatieres(*fiche);
        Avancer(0.3);
        DessinerCompetences(*fiche);
        DessinerAvis(*fiche);
        // The footer is placed in the whole page rectangle, not at y_, so it neither moves with
        // the content nor reserves room for itself.
        if (options_.AvecPied) {
            Police(8);
            TexteMultiligne(page_, options_.Pied, 0, 1);
        }
    }

private:
    // Index of each optional column, 0 meaning that it is absent. Zero is free for this because
    // column 0 always holds the subject.
    size_t colonneAppreciation_ = 0, colonnePoints_ = 0;

    void Cadre(size_t c) { TDessinImp::TracerBords(canvas_, RectangleColonne(c), 0x10); }

    // Sets the columns, draws the headings, the counted subjects, the total, then the indicative
    // subjects. DessinerLigneMatiere relies on the columns and on the two indexes prepared here.
    void DessinerMatieres(TypeFicheBrevet& fiche) {
        colonnes_->Vider();
        colonnes_->Ajouter(3.5);
        colonnes_->Ajouter(1.2);
        colonnes_->Ajouter(1.2);
        colonneAppreciation_ = colonnePoints_ = 0;
        if (options_.AvecAppreciation) {
            // The count before Ajouter is the index of the column about to be added. With both
            // options the comments are column 3 and the points column 4; with the points alone,
            // they are column 3.
            colonneAppreciation_ = colonnes_->Nombre();
            colonnes_->Ajouter(0);
        }
        if (options_.AvecNoteGlobale) {
            colonnePoints_ = colonnes_->Nombre();
            colonnes_->Ajouter(2);
        }
        // Done once the points column exists, so that its 2 cm are deducted. On a 19 cm page with
        // both options, the comments get 19 - 7.9 = 11.1 cm. Without comments no column stretches,
        // and the table stops at the sum of its fixed widths.
        if (colonneAppreciation_) colonnes_->Ajuster(colonneAppreciation_);
        HauteurLigne(HauteurRangee());
        for (size_t c = 0; c < colonnes_->Nombre(); ++c) Cadre(c);
        Police(9);
        TDessinImp::EcrireTexte(canvas_, RectangleColonne(0), ClePage("EcnParametreDiscipline"), 2, 2, true, "");
        Police(7);
        // les colonnes étroites gardent toute leur largeur : un mot plus large que la cellule ne se coupe pas
        TexteMultiligne(RectangleColonne(1), ClePage("EcnImpFicheBrevet2008MoyenneClasse"), 2, 2);
        TexteMultiligne(RectangleColonne(2), ClePage("EcnImpFicheBrevet2008MoyenneEleve"), 2, 2);
        Police(8);
        if (colonneAppreciation_)
            TDessinImp::EcrireTexte(canvas_, RectangleColonne(colonneAppreciation_), ClePage("EcnImpFicheBrevet2008Appreciations"), 2, 2, true, "");
        if (colonnePoints_) TexteMultiligne(RectangleInterieur(RectangleColonne(colonnePoints_)), ClePage("EcnImpFicheBrevet2008NoteCoefficient"), 2, 2);
        LigneSuivante();

        // Indicative subjects are left out of this loop and drawn under their own heading. With 12
        // lines of which 2 are indicative, positions 1 to 10 are visited.
        const int32_t comptees = FicheBrevetNombreLignes() - FicheBrevetNombreIndicatifs();
        for (int32_t p = 1; p <= comptees; ++p)
            if (FicheBrevetAllerALaPosition(p)) DessinerLigneMatiere(fiche);
        // The label goes in the column just before the points, which is the comments or, without
        // them, the pupil's average. Only the total itself is framed. Without a points column, a
        // small gap replaces the total row.
        if (colonnePoints_) {
            HauteurLigne(HauteurRangee());
            Police(10, fsBold);
            TDessinImp::EcrireTexte(canvas_, RectangleInterieur(RectangleColonne(colonnePoints_ - 1)), ClePage("EcnImpFicheBrevet2008TotalPoints"), 1, 2,
                                    false, "");
            Cadre(colonnePoints_);
            TDessinImp::EcrireTexte(canvas_, RectangleInterieur(RectangleColonne(colonnePoints_)), FicheBrevetTexteTotal(fiche), 1, 2, false, "");
            LigneSuivante();
            LigneSuivante();
        } else {
            Avancer(0.4);
        }
        Police(9, fsBold);
        HauteurLigneTexte();
        TDessinImp::EcrireTexte(canvas_, RectangleLigne(), ClePage("EcnImpFicheBrevet2008TitreIndicatif"), 0, 2, true, "");
        LigneSuivante();
        for (int32_t n = 1; n <= FicheBrevetNombreIndicatifs(); ++n)
            if (FicheBrevetAllerALIndicatif(n)) {
                DessinerLigneMatiere(fiche);
                // DessinerLigneMatiere has already moved to the next row; this second move leaves
                // an empty one after each indicative subject.
                LigneSuivante();
            }
    }

    // Draws the line on which the sheet is positioned, so the caller must first have succeeded in
    // moving to it. Without a current line it returns before drawing or moving down, and no blank
    // row appears.
    void DessinerLigneMatiere(TypeFicheBrevet& fiche) {
        const LigneFicheBrevet* l = FicheBrevetLigneCourante();
        if (!l) return;
        HauteurLigne(HauteurRangee());
        for (size_t c = 0; c < colonnes_->Nombre(); ++c) Cadre(c);
        Police(9);
        std::string libelle = FicheBrevetLibelleMatiere(fiche);
        // Drops a leading "* " from the label, so "* Latin" prints as "Latin". An asterisk without
        // the space, or further on, is kept.
        if (libelle.rfind("* ", 0) == 0) libelle.erase(0, 2);
        TexteMultiligne(RectangleInterieur(RectangleColonne(0)), libelle, 0, 2);
        Police(9, fsBold);
        TDessinImp::EcrireTexte(canvas_, RectangleInterieur(RectangleColonne(1)), FicheBrevetTexteMoyenneClasse(fiche), 1, 2, true, "");
        TDessinImp::EcrireTexte(canvas_, RectangleInterieur(RectangleColonne(2)), FicheBrevetTexteMoyenneEleve(fiche), 1, 2, true, "");
        Police(9);
        if (colonneAppreciation_) TexteMultiligne(RectangleInterieur(RectangleColonne(colonneAppreciation_)), FicheBrevetTexteAppreciation(fiche, 0));
        if (colonnePoints_) {
            const TRect cellule = RectangleInterieur(RectangleColonne(colonnePoints_));
            // The points cell holds two text lines of this height: the points in bold above, a
            // detail below. The step is measured at 9 points, the size used for both.
            const int32_t pas = canvas_.TextHeight("Ag") + MargeVerticale();
            Police(9, fsBold);
            TDessinImp::EcrireTexte(canvas_, Rect(cellule.Left, cellule.Top, cellule.Right, cellule.Top + pas), FicheBrevetTextePoints(fiche), 1, 2, true,
                                    "");
            Police(9);
            // A bonus subject shows its bonus text; otherwise the scale appears only when the
            // coefficient differs from kNoteUn. An ordinary subject with that coefficient leaves
            // the second line empty.
            const std::string dessous =
                l->Bonus ? FicheBrevetTexteBonus(fiche, true) : l->Coefficient != kNoteUn ? FicheBrevetTexteBareme(fiche) : std::string();
            TDessinImp::EcrireTexte(canvas_, Rect(cellule.Left, cellule.Top + pas, cellule.Right, cellule.Top + 2 * pas), dessous, 1, 2, true, "");
        }
        LigneSuivante();
    }

    // Draws one row for the B2i and one for the language level, each with its label and its boxes,
    // in one of two wordings chosen by the options.
    void DessinerCompetences(const TypeFicheBrevet& fiche) {
        Police(9, fsBold);
        HauteurLigneTexte();
        colonnes_->Vider();
        TDessinImp::EcrireTexte(canvas_, RectangleLigne(), ClePage("EcnImpFicheBrevet2008Competences"), 0, 2, true, "");
        LigneSuivante();
        const bool alternative = options_.FormulationAlternative != 0;
        // Column 0 is the label and the boxes start at column 1, in both wordings. The alternative
        // one has four value columns before the 3 cm column, the other has three, so there the 3
        // cm column is the fourth value column. In both cases column 4 holds the fourth box.
        colonnes_->Ajouter(Cm(4, 7));
        if (alternative) {
            for (double cm : {2.0, 2.0, 2.0, Cm(2.0, 5.0)}) colonnes_->Ajouter(cm);
        } else {
            for (double cm : {2.7, 3.0, 2.7}) colonnes_->Ajouter(cm);
        }
        colonnes_->Ajouter(3);
        colonnes_->Ajouter(0);
        colonnes_->Ajuster(colonnes_->Nombre() - 1);
        const char* valeurs[4] = {"EcnImpFicheBrevet2008Acquis", "EcnImpFicheBrevet2008NonAcquis", "EcnImpFicheBrevet2008Absent",
                                  "EcnImpFicheBrevet2008NonEvalue"};
        const char* alternatives[4] = {"EcnImpFicheBrevet2008MS", "EcnImpFicheBrevet2008ME", "EcnImpFicheBrevet2008AB", "EcnImpFicheBrevet2008MN"};
        uint8_t b2i = 0, a2 = 0;
        SurEnregistrement(UniteEleves(), eleve_, [&] {
            b2i = LireEvaluationB2IEleveCourant();
            a2 = LireEvaluationA2EleveCourant();
        });
        // Draws a row without moving down; the caller does that. Box k is ticked when the value
        // equals k, counting from 1: a value of 2 ticks the second box. A value of 0 ticks none,
        // and neither does a 4 in the language row, which has three boxes.
        const auto ligneValeurs = [&](const std::string& libelle, int nombre, uint8_t valeur) {
            HauteurLigne(HauteurRangee());
            Police(9);
            TexteMultiligne(RectangleInterieur(RectangleColonne(0)), libelle, 0, 2);
            for (int k = 1; k <= nombre; ++k)
                DessinerCaseLibellee(RectangleInterieur(RectangleColonne(size_t(k))), ClePage(alternative ? alternatives[k - 1] : valeurs[k - 1]),
                                     valeur == k);
            TRect cadre = RectangleColonne(0);
            // Gauche(5) is the right edge of column 4, so both rows have a frame of the same
            // width, even though the language row leaves that last column empty.
            cadre.Right = page_.Left + colonnes_->Gauche(5);
            TDessinImp::TracerBords(canvas_, cadre, 0x10);
        };
        const int32_t hautB2i = y_;
        ligneValeurs(ClePage("EcnImpFicheBrevet2008LigneB2i"), 4, b2i);
        if (alternative) {
            // The legend starts at the first column after the frame and runs to the page edge. Its
            // height covers the two rows, the second of which is not drawn yet; its four lines are
            // spaced by the 8 point text height, not by the rows.
            TRect legende = RectangleColonne(5);
            legende.Right = page_.Right;
            legende.Top = hautB2i;
            legende.Bottom = hautB2i + 2 * convertisseur_->CmEnPixelsY(HauteurRangee());
            Police(8);
            const int32_t pas = canvas_.TextHeight("Ag");
            for (int i = 0; i < 4; ++i) {
                const int32_t haut = legende.Top + MargeVerticale() + i * pas;
                TDessinImp::EcrireTexte(canvas_, Rect(legende.Left + MargeHorizontale(), haut, legende.Right, haut + pas),
                                        ClePage(("EcnImpFicheBrevet2008Legende" + std::to_string(i + 1)).c_str()), 0, 2, true, "");
            }
        }
        LigneSuivante();
        const uint32_t matiere = fiche.MatiereA2;
        ligneValeurs(ClePage("EcnImpFicheBrevet2008NiveauA2En") + (matiere ? LireLibelleMatiere(matiere) : std::string()), 3, a2);
        LigneSuivante();
    }

    // Ticks the first box for an opinion of 1, the second for 2 and none for another value, then
    // writes the head's comment in the space left on the page.
    void DessinerAvis(const TypeFicheBrevet& fiche) {
        HauteurLigne(Cm(0.3, 0.15));
        LigneSuivante();
        Police(9);
        HauteurLigneTexte();
        colonnes_->Vider();
        for (double cm : {5.0, 4.0, 8.0}) colonnes_->Ajouter(cm);
        uint8_t avis = 0;
        SurEnregistrement(UniteEleves(), eleve_, [&] { avis = LireAvisBrevetEleveCourant(); });
        Police(9, fsBold);
        TDessinImp::EcrireTexte(canvas_, RectangleColonne(0), ClePage("EcnImpFicheBrevet2008AvisChef"), 0, 2, true, "");
        Police(9);
        DessinerCaseLibellee(RectangleColonne(1), ClePage("EcnImpFicheBrevet2008Favorable"), avis == 1);
        DessinerCaseLibellee(RectangleColonne(2), ClePage("EcnImpFicheBrevet2008DoitFaireSesPreuves"), avis == 2);
        LigneSuivante();
        if (options_.Portrait)
            Avancer(0.4);
        else
            LigneSuivante();
        // The last row takes what remains down to the page bottom, directly in pixels. The floor
        // of 0 covers a table that has already gone past the bottom.
        hauteurLigne_ = std::max(0, page_.Bottom - y_);
        colonnes_->Vider();
        // Same 5 cm as the first column of the row above, so the comment starts level with the
        // first opinion label.
        colonnes_->Ajouter(5);
        colonnes_->Ajouter(0);
        colonnes_->Ajuster(1);
        TexteMultiligne(RectangleInterieur(RectangleColonne(1)), FicheBrevetTexteAvisChef(fiche, 0));
    }
};

// ---------------------------------------------------------------- language sheet

class TImpressionLangue : public TImpressionPage {
public:
    using TImpressionPage::TImpressionPage;
    // Nothing is read to fill in the two validation columns: their cells are framed and left
    // blank. The pupil's data appears only in the name, the birth line and the closing statement.
    void Imprimer() override {
        DessinerEntete(kPageBrevetLangue);
        Avancer(0.6);
        DessinerEleve();
        Avancer(0.6);
        colonnes_->Vider();
        colonnes_->Ajouter(0);
        colonnes_->Ajouter(2.7);
        colonnes_->Ajouter(2.7);
        // Column 0 can be stretched only after the two 2.7 cm columns to its right have been
        // added.
        colonnes_->Ajuster(0);
        Police(9, fsBold);
        HauteurLigneTexte();
        TDessinImp::EcrireTexte(canvas_, RectangleColonne(1), ClePage("EcnImpFicheBrevet2008Valide"), 2, 2, true, "");
        TDessinImp::EcrireTexte(canvas_, RectangleColonne(2), ClePage("EcnImpFicheBrevet2008NonValide"), 2, 2, true, "");
        LigneSuivante();
        for (int i = 1; i <= 5; ++i) {
            HauteurLigne(Cm(2.0, 1.5));
            for (size_t c = 0; c < 3; ++c) TDessinImp::TracerBords(canvas_, RectangleColonne(c), 0x10);
            const TRect cellule = RectangleInterieur(RectangleColonne(0));
            Police(9, fsBold);
            // One text line is set aside at the top of the cell for the bold name of the skill;
            // the description wraps in the rest.
            const int32_t ligne = canvas_.TextHeight("Ag") + MargeVerticale();
            TDessinImp::EcrireTexte(canvas_, Rect(cellule.Left, cellule.Top, cellule.Right, cellule.Top + ligne),
                                    ClePage(("EcnImpFicheBrevet2008Competence" + std::to_string(i)).c_str()), 0, 0, true, "");
            Police(9);
            TexteMultiligne(Rect(cellule.Left, cellule.Top + ligne, cellule.Right, cellule.Bottom),
                            ClePage(("EcnImpFicheBrevet2008DescriptionCompetence" + std::to_string(i)).c_str()));
            LigneSuivante();
        }
        HauteurLigne(2.8);
        colonnes_->Vider();
        TDessinImp::TracerBords(canvas_, RectangleLigne(), 0x10);
        TRect r = RectangleInterieur(RectangleLigne());
        Police(9, fsBold);
        const std::string observations = ClePage("EcnImpFicheBrevet2008Observations");
        TDessinImp::EcrireTexte(canvas_, r, observations, 0, 0, true, "");
        // The shift is measured while the font is still bold, the one that wrote the heading.
        // Measured after the change to italic, it would not match the printed width.
        r.Left += canvas_.TextWidth(observations + "  ");
        Police(9, fsItalic);
        TDessinImp::EcrireTexte(canvas_, r, ClePage("EcnImpFicheBrevet2008ObservationsJury"), 0, 0, true, "");
        LigneSuivante();
        Avancer(1);
        DessinerSignature(ClePage("EcnImpFicheBrevet2008SignatureA2") + LibelleMatiereA2(eleve_) + " " + ClePage("EcnImpFicheBrevet2008ReconnuA") +
                          TexteNomEleve());
    }
};

// ---------------------------------------------------------------- B2i sheet

class TImpressionB2i : public TImpressionPage {
public:
    using TImpressionPage::TImpressionPage;
    // Lists the items of the five domains, each in a row as high as its wrapped text, with an
    // empty cell beside it for the validation.
    void Imprimer() override {
        DessinerEntete(kPageBrevetB2i);
        Avancer(0.6);
        DessinerEleve();
        Avancer(0.6);
        colonnes_->Vider();
        // In portrait the statements have a fixed 15.2 cm and the validation column takes the
        // rest; otherwise the validation column is fixed at 4 cm and the statements stretch.
        if (options_.Portrait) {
            colonnes_->Ajouter(15.2);
            colonnes_->Ajouter(0);
            colonnes_->Ajuster(1);
        } else {
            colonnes_->Ajouter(0);
            colonnes_->Ajouter(4);
            colonnes_->Ajuster(0);
        }
        for (int d = 1; d <= 5; ++d) {
            if (d > 1) Avancer(Cm(0.25, 0.1));
            Police(8, fsBold);
            HauteurLigneTexte();
            TDessinImp::EcrireTexte(canvas_, RectangleColonne(0), ClePage(("EcnImpFicheBrevet2008B2iDomaine" + std::to_string(d)).c_str()), 0, 2,
                                    true, "");
            if (d == 1) TDessinImp::EcrireTexte(canvas_, RectangleColonne(1), ClePage("EcnImpFicheBrevet2008ValidePar"), 2, 2, true, "");
            LigneSuivante();
            Police(8);
            // A sample number sets one indent for the whole domain, so the statements line up. It
            // has the same form as the real ones, where domain and item are both single digits.
            const int32_t decalage = canvas_.TextWidth("C.9.9 :") + 2 * MargeHorizontale();
            for (int i = 1; i <= kItemsB2i[d - 1]; ++i) {
                const std::string numero = "C." + std::to_string(d) + "." + std::to_string(i) + " :";
                const std::string enonce = ClePage(("EcnImpFicheBrevet2008B2iC" + std::to_string(d) + std::to_string(i)).c_str());
                // Used only for its width: its height is still that of the previous row. The cell
                // is taken again once the number of lines is known.
                const TRect c0 = RectangleColonne(0);
                std::vector<std::string> lignes;
                // The wrapping width is exactly that of the rectangles used to write the lines
                // below. If the text cannot be cut, it is kept as a single line.
                if (!TDessinImp::CouperEnLignes(canvas_, enonce, c0.Width() - decalage - MargeHorizontale(), " ", lignes)) lignes = {enonce};
                const int32_t pas = canvas_.TextHeight("Ag") + MargeVerticale();
                // Set in pixels from the line count: 3 lines of 30 with a margin of 2 give 92. The
                // frames must be drawn after this.
                hauteurLigne_ = int32_t(lignes.size()) * pas + MargeVerticale();
                const TRect cellule = RectangleColonne(0);
                TDessinImp::TracerBords(canvas_, cellule, 0x10);
                TDessinImp::TracerBords(canvas_, RectangleColonne(1), 0x10);
                TDessinImp::EcrireTexte(canvas_, Rect(cellule.Left + MargeHorizontale(), cellule.Top + MargeVerticale(), cellule.Right,
                                                      cellule.Top + MargeVerticale() + pas),
                                        numero, 0, 2, false, "");
                for (size_t k = 0; k < lignes.size(); ++k) {
                    const int32_t haut = cellule.Top + MargeVerticale() + int32_t(k) * pas;
                    TDessinImp::EcrireTexte(canvas_, Rect(cellule.Left + decalage, haut, cellule.Right - MargeHorizontale(), haut + pas), lignes[k],
                                            0, 2, true, "");
                }
                LigneSuivante();
            }
        }
        Avancer(Cm(0.6, 0.3));
        DessinerSignature(ClePage("EcnImpFicheBrevet2008SignatureB2i") + TexteNomEleve());
    }
};

// ---------------------------------------------------------------- B2i certificate

class TImpressionAttestationB2i : public TImpressionPage {
public:
    using TImpressionPage::TImpressionPage;
    // Prints the same certificate twice on one page, one in each half. The header clears the
    // columns, so each pass builds the whole layout again.
    void Imprimer() override {
        const int32_t moitie = page_.Height() / 2;
        for (int demi = 0; demi < 2; ++demi) {
            // The position is set, not advanced, so the second copy does not depend on where the
            // first one ended. For a page 1800 high starting at 0, each half is 900 and the copies
            // start at 100 and 1000. A copy has to fit in the remaining eight ninths of its half.
            y_ = page_.Top + demi * moitie + moitie / 9;
            DessinerEntete(kPageBrevetAttestationB2i);
            Avancer(0.6);
            Police(9, fsBold);
            HauteurLigneTexte();
            colonnes_->Vider();
            TDessinImp::EcrireTexte(canvas_, RectangleLigne(), ClePage("EcnImpFicheBrevet2008AttestationDelivre"), 0, 2, true, "");
            LigneSuivante();
            Avancer(1);
            // Column 0 is only an indent. The last column takes what the first 16 cm leave and
            // holds the third signature caption.
            colonnes_->Ajouter(1);
            colonnes_->Ajouter(7.5);
            colonnes_->Ajouter(7.5);
            colonnes_->Ajouter(0);
            colonnes_->Ajuster(3);
            TDessinImp::EcrireTexte(canvas_, RectangleColonne(1), TexteNomEleve(), 0, 2, true, "");
            LigneSuivante();
            Police(9);
            TDessinImp::EcrireTexte(canvas_, RectangleColonne(1), TexteNeLe(), 0, 2, true, "");
            LigneSuivante();
            Avancer(1);
            TDessinImp::EcrireTexte(canvas_, RectangleColonne(1),
                                    ClePage("EcnImpFicheBrevet2008FaitA") + AdministrationEcrans.VilleEtablissement() + ClePage("EcnImpFicheBrevet2008FaitLe") +
                                        DateEnTexteCourt(Maintenant()),
                                    0, 2, false, "");
            LigneSuivante();
            TDessinImp::EcrireTexte(canvas_, RectangleColonne(1), ClePage("EcnImpFicheBrevet2008ChefEtablissement"), 0, 2, true, "");
            TDessinImp::EcrireTexte(canvas_, RectangleColonne(2), ClePage("EcnImpFicheBrevet2008Cachet"), 0, 2, true, "");
            TDessinImp::EcrireTexte(canvas_, RectangleColonne(3), ClePage("EcnImpFicheBrevet2008Eleve"), 0, 2, true, "");
            LigneSuivante();
        }
    }
};

} // namespace

// Draws one page for one pupil per call. An unknown kind returns before a page object exists, so
// neither the canvas nor its font is touched. Otherwise the object lives until the return, and its
// destruction restores the font.
void ImprimerPageBrevet(uint8_t genre, TCanvas& canvas, const TOptionsFicheBrevet& options, const TRect& rect, uint32_t eleve) {
    std::unique_ptr<TImpressionPage> page;
    switch (genre) {
    case kPageBrevetFicheScolaire: page = std::make_unique<TImpressionFicheScolaire>(canvas, options, rect, eleve); break;
    case kPageBrevetLangue: page = std::make_unique<TImpressionLangue>(canvas, options, rect, eleve); break;
    case kPageBrevetB2i: page = std::make_unique<TImpressionB2i>(canvas, options, rect, eleve); break;
    case kPageBrevetAttestationB2i: page = std::make_unique<TImpressionAttestationB2i>(canvas, options, rect, eleve); break;
    default: return;
    }
    page->Imprimer();
}

} // namespace tvl
