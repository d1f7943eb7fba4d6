/*
 * Shows the yearly averages of a level's or a class's pupils, general and by subject, with an
 * optional rounding. ecranMoyOrient ties the form to its host, and its callbacks lead to
 * Actualiser and Redimensionner. Actualiser is the centre: it reads the choosers, rebuilds
 * Donnees, declares the columns again, sorts, then has the layout done. The cell painters read
 * Donnees at drawing time, so rows and columns must be changed together. While the screen is
 * placed, MoyennesOrientationOuvertes points to Donnees, and the clipboard command copies only
 * under that condition.
 */
#include "guidance/MoyenneOrientation.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QPointer>
#include <QSignalBlocker>
#include <algorithm>

#include "basefile/FichiersAnnexes.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/QzEcrireTexte.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclSaisie.h"
#include "guidance/ChoixVueOrientation.h"
#include "guidance/ListesOrientationCommunes.h"
#include "objectdb/Traduction.h"
#include "people/OngletsNotesOrientation.h"
#include "platform/vcl/Builder.h"
#include "tables/UniteTable.h"
#include "tables/orientation/LignesOrientation.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

TFicheMoyenneOrientation* FicheMoyenneOrientation = nullptr;

namespace {

// The first title row carries the band over the subjects, the second the subjects' names.
// Redimensionner counts one pixel more than this height for a row.
constexpr int kLignesTitreMoyOrientEcran = 2, kHauteurLigneMoyOrientEcran = 19;
// DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX draws an ampersand in a name
// as it is.
constexpr uint32_t kFormatMoyOrientEcran = vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX;
constexpr uint32_t kGrisMoyOrientEcran = 0x00E1E1E1;
constexpr char kCmdCopierMoyOrient[] = "CmdCopierMoyennesAnnuellesPressePapier";

// The sort column's name: it outlives the screen while the program runs.
std::string& TriMoyOrientEcran() {
    // Holds a column name as Actualiser declares it: a fixed one, or a subject's position as text.
    // "3" is thus the third subject of whichever level is shown, not one given subject.
    static std::string tri = "ColEleve";
    return tri;
}

// The chooser's buttons, and where they stood before the screen took them.
QPointer<QWidget> boutonsChoixMoyOrient, parentBoutonsChoixMoyOrient;

// The callbacks capture nothing and receive the form as f, so this object can be built before any
// form exists.
TEcranAncre<TFicheMoyenneOrientation> ecranMoyOrient = [] {
    using F = TFicheMoyenneOrientation;
    TEcranAncre<F> e(&FicheMoyenneOrientation);
    e.Panneaux = {&F::PanelAffichageMoyenneOrientation};
    e.SuivreTailleHote = true;
    // the guidance entries, the orientations, the pupils and the classes, whoever changes them
    e.TablesSuivies = {".ORE", ".ORI", ".ELE", ".CLA"};
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        DeselectionnerVueRessource();
        // The address of the member is published, so it stays right when Actualiser replaces the
        // contents.
        MoyennesOrientationOuvertes = &f.Donnees;
        f.PanelAffichageMoyenneOrientation->show();
        f.Actualiser();
        PrendreBoutonsListesOrientation(boutonsChoixMoyOrient.data(), parentBoutonsChoixMoyOrient, f.PanelBoutons);
    };
    e.SurRetirer = [](F& f) {
        // The buttons leave first, while PanelBoutons is still their parent; otherwise the call
        // would do nothing.
        RendreBoutonsListesOrientation(boutonsChoixMoyOrient.data(), parentBoutonsChoixMoyOrient, f.PanelBoutons);
        // Cleared only when it is this form's data, so that another owner's pointer is not lost.
        if (MoyennesOrientationOuvertes == &f.Donnees)
            MoyennesOrientationOuvertes = nullptr;
        // Drops the rows of a screen that is no longer shown; Actualiser builds them again at the
        // next placing.
        f.Donnees = TypeMoyennesOrientation{};
    };
    e.SurRedimensionner = [](F& f, QWidget*) { f.Redimensionner(); };
    e.SurActualiser = [](F& f, int32_t) { f.Actualiser(); };
    return e;
}();

// Stops at the first average found, general or by subject. It is also true for no rows at all,
// which is why the caller tests for an empty list first. Subjects are numbered from 1.
bool SansNoteMoyOrientEcran(const TypeMoyennesOrientation& m) {
    for (const LigneMoyennesOrientation& l : m.Lignes) {
        if (!MoyennesOrientationMoyenneGenerale(l, false).empty())
            return false;
        for (size_t n = 1; n <= m.Matieres.size(); ++n)
            if (!MoyennesOrientationMoyenneMatiere(l, n, false).empty())
                return false;
    }
    return true;
}

} // namespace

// Builds the controls, fills the choosers, then connects them. The rows and columns are not built
// here: they come with the first Actualiser, and the main panel stays hidden until the screen is
// placed.
TFicheMoyenneOrientation::TFicheMoyenneOrientation(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheMoyenneOrientation");
    PanelAffichageMoyenneOrientation = PanneauListesOrientation(this, "PanelAffichageMoyenneOrientation");
    PanelAffichageMoyenneOrientation->SetColor(vcl::clWhite);
    PanelBoutons = PanneauListesOrientation(PanelAffichageMoyenneOrientation, "PanelBoutons");
    PanelTitre = PanneauListesOrientation(PanelAffichageMoyenneOrientation, "PanelTitre");
    PanelTitre->SetColor(vcl::TColor(CouleurOngletCourant()));
    LabelTitre = vcl::Child<vcl::TLabel>(PanelTitre, "LabelTitre");
    LabelTitre->SetCaption(" " + TraduireCle("EcnAffMoyenneOrientationMoyenneAnnuelleParMatiereEquivalence"));
    LabelTitre->Font().SetStyle(vcl::fsBold);
    PanelNiveau = PanneauListesOrientation(PanelTitre, "PanelNiveau");
    LabelNiveau = vcl::Child<vcl::TLabel>(PanelNiveau, "LabelNiveau");
    LabelNiveau->SetCaption(TraduireCle("EcnAffListeOrientationNiveauxDOrientation"));
    ComboNiveau = vcl::Child<QComboBox>(PanelNiveau, "ComboNiveau");
    ComboNiveau->setMaxVisibleItems(16);
    PanelClasse = PanneauListesOrientation(PanelTitre, "PanelClasse");
    LabelClasse = vcl::Child<vcl::TLabel>(PanelClasse, "LabelClasse");
    LabelClasse->SetCaption(TraduireCle("EcnAffListeOrientationClasses"));
    ComboClasse = vcl::Child<QComboBox>(PanelClasse, "ComboClasse");
    ComboClasse->setMaxVisibleItems(16);
    ListeMoyenneOrientation =
        vcl::Child<TVyxSortedStringList>(PanelAffichageMoyenneOrientation, "ListeMoyenneOrientation");
    GroupBoxArrondi = vcl::Child<QGroupBox>(PanelAffichageMoyenneOrientation, "GroupBoxArrondi");
    GroupBoxArrondi->setTitle(
        vcl::AnsiToQString(" " + TraduireCle("EcnAffMoyenneOrientationParametresMoyennesAnnuelles") + " "));
    LabelArrondiSuperieur = vcl::Child<vcl::TLabel>(GroupBoxArrondi, "LabelArrondiSuperieur");
    LabelArrondiSuperieur->SetCaption(TraduireCle("EcnAffMoyenneOrientationArrondiSuperieur"));
    LabelArrondiProche = vcl::Child<vcl::TLabel>(GroupBoxArrondi, "LabelArrondiProche");
    LabelArrondiProche->SetCaption(TraduireCle("EcnAffMoyenneOrientationArrondiProche"));
    // the tags are the rounding codes
    const auto boite = [this](const char* nom, int tag, const char* cle) {
        QCheckBox* b = vcl::Child<QCheckBox>(GroupBoxArrondi, nom);
        b->setProperty("Tag", tag);
        b->setText(vcl::AnsiToQString(TraduireCle(cle)));
        // clicked comes from the user's action and not from setChecked, so clearing the other
        // boxes does not call the handler again.
        QObject::connect(b, &QCheckBox::clicked, this, [this, b] { CheckBoxArrondiMouseUp(b); });
        return b;
    };
    // The codes do not follow the order on screen: rounding up is 1 for the half, 2 for the point
    // and 3 for the tenth, and rounding to the nearest is the same code plus 3. For example, the
    // nearest tenth is 6.
    CheckBoxArrondiDixiemeSup = boite("CheckBoxArrondiDixiemeSup", 3, "EcnFicheService1/10");
    CheckBoxArrondiDemiSup = boite("CheckBoxArrondiDemiSup", 1, "EcnFicheService1/2");
    CheckBoxArrondiPointSup = boite("CheckBoxArrondiPointSup", 2, "EcnFicheService1point");
    CheckBoxArrondiDixiemeProche = boite("CheckBoxArrondiDixiemeProche", 6, "EcnFicheService1/10");
    CheckBoxArrondiDemiProche = boite("CheckBoxArrondiDemiProche", 4, "EcnFicheService1/2");
    CheckBoxArrondiPointProche = boite("CheckBoxArrondiPointProche", 5, "EcnFicheService1point");
    PanelVide = PanneauListesOrientation(PanelAffichageMoyenneOrientation, "PanelVide");
    LabelVide = vcl::Child<vcl::TLabel>(PanelVide, "LabelVide");
    LabelVide->SetCaption(TraduireCle("EcnAffMoyenneOrientationPasDeDonnees"));
    LabelVide->Font().SetStyle(vcl::fsBold);
    // Hidden for now; Redimensionner decides between this panel and the list from the number of
    // rows.
    PanelVide->hide();
    LabelAucuneNote = vcl::Child<vcl::TLabel>(PanelAffichageMoyenneOrientation, "LabelAucuneNote");
    LabelAucuneNote->SetCaption(TraduireCle("EcnAffStatMoyenneOrientationAucuneNoteSaisie"));
    LabelAucuneNote->Font().SetStyle(vcl::fsBold);
    LabelAucuneNote->hide();

    // Choosers are filled before they are connected, so choosing the starting level and class does
    // not build the averages.
    ChoisirNiveauClasseListesOrientation(ComboNiveau, ComboClasse, Niveaux, Classes);
    QObject::connect(ComboNiveau, qOverload<int>(&QComboBox::activated), this,
                     [this](int i) { ComboNiveauChange(i); });
    QObject::connect(ComboClasse, qOverload<int>(&QComboBox::activated), this,
                     [this](int i) { ComboClasseChange(i); });
    DeclarerListe();
    PanelAffichageMoyenneOrientation->hide();
}

// Both globals are cleared only when they still point to this form, so neither is left dangling
// and a newer form's pointers survive.
TFicheMoyenneOrientation::~TFicheMoyenneOrientation() {
    if (MoyennesOrientationOuvertes == &Donnees)
        MoyennesOrientationOuvertes = nullptr;
    if (FicheMoyenneOrientation == this)
        FicheMoyenneOrientation = nullptr;
}

// The order matters to the layout: the first three boxes make the upper line and the last three
// the lower one, with the same units in the same columns.
std::array<QCheckBox*, 6> TFicheMoyenneOrientation::Boites() const {
    return {CheckBoxArrondiDixiemeSup,    CheckBoxArrondiDemiSup,    CheckBoxArrondiPointSup,
            CheckBoxArrondiDixiemeProche, CheckBoxArrondiDemiProche, CheckBoxArrondiPointProche};
}

void TFicheMoyenneOrientation::RemplirComboClasses() {
    RemplirClassesListesOrientation(ComboNiveau, ComboClasse, Niveaux, Classes);
}

// The class chooser is refilled first, because Actualiser reads both choosers and the old class
// belongs to the old level.
void TFicheMoyenneOrientation::ComboNiveauChange(int) {
    RemplirComboClasses();
    Actualiser();
}

void TFicheMoyenneOrientation::ComboClasseChange(int) {
    Actualiser();
}

// Clicking a ticked box clears it and sets the code to 0, meaning no rounding chosen. Clicking the
// half rounded up gives code 1 and clears the other five boxes; clicking it again gives 0.
void TFicheMoyenneOrientation::CheckBoxArrondiMouseUp(QCheckBox* boite) {
    const int tag = boite->property("Tag").toInt();
    Arrondi = boite->isChecked() ? uint8_t(tag) : 0;
    // the six boxes are one group that may be left empty
    for (QCheckBox* b : Boites())
        if (b->property("Tag").toInt() != tag) {
            // Keeps listeners of the box's state quiet while the group is brought in line with the
            // one click.
            const QSignalBlocker bloque(b);
            b->setChecked(false);
        }
    Actualiser();
}

// The class column is shown only when all classes are listed, and is not counted when hidden. The
// test must stay the same as the one that sets ModeNiveau in Actualiser.
int TFicheMoyenneOrientation::ColonnesFixes() const {
    return ComboClasse->currentIndex() <= 0 ? 4 : 3;
}

// Grid row 2 is the first pupil; title rows and rows past the end give null. The pointer refers
// into Donnees.Lignes, so it must not be kept across a sort or a rebuild.
const LigneMoyennesOrientation* TFicheMoyenneOrientation::LigneALaRangee(int rangee) const {
    const int i = rangee - kLignesTitreMoyOrientEcran;
    return i >= 0 && size_t(i) < Donnees.Lignes.size() ? &Donnees.Lignes[size_t(i)] : nullptr;
}

// Names the chosen class, else the chosen level: class entry 2 is Classes[1], since entry 0 stands
// for all. The result is empty when neither can be found.
std::string TFicheMoyenneOrientation::TitreCopie() const {
    const int entree = ComboClasse->currentIndex();
    if (entree > 0 && size_t(entree) <= Classes.size())
        return NomClasseListesOrientation(Classes[size_t(entree) - 1]);
    const int niveau = ComboNiveau->currentIndex();
    const auto n = niveau >= 0 && size_t(niveau) < Niveaux.size() ? LireEnregistrement<Niveau>(Niveaux[size_t(niveau)])
                                                                 : std::nullopt;
    return n ? n->Nom.Texte() : std::string();
}

// Sets what does not depend on the data, once, from the constructor. The columns are left to
// Actualiser because they change with the subjects.
void TFicheMoyenneOrientation::DeclarerListe() {
    auto* l = ListeMoyenneOrientation;
    l->SetNombreTris(1);
    l->Liste->SetFixedRows(kLignesTitreMoyOrientEcran);
    l->Liste->SetDefaultRowHeight(kHauteurLigneMoyOrientEcran);
    l->Liste->SetScrollBars(TScrollStyle::ssBoth);
    l->Liste->SetVyxOptions(TVyxOptions(AvecMultiSelec));
    // The number of rows is asked at each call rather than stored, so the walk stays right after
    // Donnees is rebuilt.
    DeclarerParcoursListesOrientation(l, kLignesTitreMoyOrientEcran, courante_, sauvee_,
                                      [this] { return Donnees.Lignes.size(); });
    l->DefinirLibelleTri(1, TraduireCle("TvlConstTri"));
    l->SurTrierColonnes = [this](vcl::TObject*, TypeTrisChanges) {
        const std::string colonne = ListeMoyenneOrientation->LireColonneTri(1);
        // The cut at 30 characters leaves the names declared here whole; the longest,
        // ColOrientation, has 14.
        TriMoyOrientEcran() = colonne.substr(0, 30);
        // A new sort column only reorders the rows already built, so no averages are computed
        // again.
        Trier();
        ListeMoyenneOrientation->Invalidate();
    };
}

// The name is turned into a number with the current count of subjects, so Donnees must be built
// before sorting.
void TFicheMoyenneOrientation::Trier() {
    TrierMoyennesOrientation(Donnees, NumeroColonneMoyennesOrientation(TriMoyOrientEcran(), Donnees.Matieres.size()));
}

// The order of the steps matters: data first, since the subjects decide the columns, then columns,
// sort, number of rows and layout. It runs again after a change of level, class or rounding.
void TFicheMoyenneOrientation::Actualiser() {
    const int entreeNiveau = ComboNiveau->currentIndex();
    const uint32_t niveau =
        entreeNiveau >= 0 && size_t(entreeNiveau) < Niveaux.size() ? Niveaux[size_t(entreeNiveau)] : 0;
    const int entree = ComboClasse->currentIndex();
    // Zero stands for no single class, as happens with entry 0 or an empty chooser.
    const uint32_t classe = entree > 0 && size_t(entree) <= Classes.size() ? Classes[size_t(entree) - 1] : 0;
    PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [&] {
        // A class entry with no class number behind it shows nothing. Passing its 0 on would ask
        // for all the classes instead.
        if (entree > 0 && classe == 0)
            Donnees = TypeMoyennesOrientation{};
        else
            MoyennesOrientationConstruire(Donnees, niveau, classe, Classes, Arrondi);
    });
    // Set after the build, because the empty case above replaces the whole of Donnees and would
    // wipe these fields.
    Donnees.ModeNiveau = entree <= 0;
    Donnees.TexteNiveau = vcl::QStringToAnsi(ComboNiveau->currentText());
    Donnees.TexteClasse = vcl::QStringToAnsi(ComboClasse->currentText());

    // the columns declared again: the subjects are the level's or the class's
    auto* l = ListeMoyenneOrientation;
    l->SupprimerColonnes();
    struct Fixe {
        const char* Nom;
        int Largeur;
    };
    static const Fixe kFixes[] = {{"ColEleve", 180}, {"ColClasse", 80}, {"ColOrientation", 140}, {"ColMoyenne", 60}};
    const size_t matieres = Donnees.Matieres.size();
    for (size_t k = 0; k < 4 + matieres; ++k) {
        // Subject columns are named by their position: with two subjects k runs from 0 to 5, k = 4
        // is named "1" and k = 5 is named "2". TriMoyOrientEcran keeps these same names.
        const std::string nom = k < 4 ? kFixes[k].Nom : std::to_string(k - 3);
        const int largeur = k < 4 ? kFixes[k].Largeur : 60;
        const size_t colonne = k + 1; // 1 pupil, 2 class, 3 orientation, 4 average, 4 + n subject n
        // The painters run long after this loop has ended, so they hold colonne and nom by value
        // and reach the data through this.
        l->AjouterColonne(
            nom, largeur,
            [this, colonne, nom](TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState) {
                auto* sl = static_cast<TVyxStringList*>(liste);
                auto& c = liste->Canvas();
                vcl::TRect t = r;
                std::string titre;
                uint32_t fond = uint32_t(liste->FixedColor());
                bool uneLigne = false;
                if (colonne <= 3) {
                    // The first three titles cover both title rows: the rectangle is widened to
                    // the merged cell before it is filled.
                    sl->EtendreCelluleFusionnee(nom, col + 1, row, t);
                    const size_t n = Donnees.Lignes.size();
                    // The pupil title starts with the number of rows, such as 27, and leaves the
                    // number out when there are none.
                    titre = colonne == 1 ? (n > 0 ? std::to_string(n) + " " + TraduireCle("EcnAffListeOrientationEleves")
                                                  : TraduireCle("EcnAffListeOrientationEleve"))
                            : colonne == 2 ? TraduireCle("EcnAffListeOrientationClasse")
                                           : TraduireCle("EcnAffMoyenneOrientationOrientation");
                } else if (colonne == 4) {
                    // Only the lower of the two title cells has text here; the upper one is filled
                    // with its background and left blank.
                    uneLigne = true;
                    if (row == 1)
                        titre = TraduireCle("EcnAffMoyenneOrientationGenerale");
                } else if (row == 0) {
                    sl->EtendreCelluleFusionnee(nom, col + 1, 0, t);
                    // the band's text centred on its visible part, beside the fixed columns
                    TInfosDessin infos;
                    liste->CalculerInfosDessin(infos);
                    // With a band from 300 to 900, fixed columns ending at 380 and a visible
                    // extent of 700, the text is centred between 380 and 700, at 540.
                    t.Left = std::max<int>(t.Left, infos.LimiteFixeX);
                    t.Right = std::min<int>(t.Right, infos.EtendueX);
                    uneLigne = true;
                    titre = TraduireCle("EcnAffMoyenneOrientationMoyennesAnnuelles");
                } else {
                    const TypeChaineEtCouleur m = MoyennesOrientationMatiere(Donnees, colonne - 4);
                    fond = m.Couleur;
                    uneLigne = true;
                    titre = m.Chaine;
                    // Names are shortened to the cell's width less 4 pixels, 56 in a column 60
                    // wide, and max keeps that room from going negative in a very narrow column.
                    TQzEcrireTexte::TronquerTexte(titre, &c, ".", std::max(0, t.Right - t.Left - 4));
                }
                c.Brush.Color = vcl::TColor(fond);
                c.FillRect(t);
                c.Font.SetStyle(vcl::fsBold);
                c.Font.SetColor(vcl::clBlack);
                if (uneLigne)
                    DessinerTexteCellule(c, t, 2, 0, titre, vcl::DT_CENTER | kFormatMoyOrientEcran);
                else
                    DessinerTexteCentreMultiligne(c, t, titre, liste->isEnabled());
            },
            nullptr,
            [this, colonne](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
                auto& c = liste->Canvas();
                const bool choisie = etat & gdSelected;
                const int rang = row - kLignesTitreMoyOrientEcran;
                // The background is painted before the row is looked up, so a grid row without a
                // pupil is still filled. The first four columns are painted as fixed ones, the
                // subjects as alternating ones.
                const vcl::TColor encre = PeindreFondCelluleListesOrientation(
                    c, r, choisie, colonne <= 4, colonne <= 2 ? vcl::clBtnFace : vcl::TColor(kGrisMoyOrientEcran),
                    rang);
                const LigneMoyennesOrientation* l = LigneALaRangee(row);
                if (!l)
                    return;
                c.Font.SetColor(encre);
                c.Font.SetStyle(colonne == 1 || colonne == 4 ? vcl::fsBold : 0);
                std::string texte;
                switch (colonne) {
                case 1: texte = MoyennesOrientationEleve(*l); break;
                case 2: texte = MoyennesOrientationClasse(*l); break;
                case 3: texte = MoyennesOrientationOrientation(*l); break;
                // Called with the same last argument as in SansNoteMoyOrientEcran, so the notice
                // about missing marks agrees with what the cells show. Change both together.
                case 4: texte = MoyennesOrientationMoyenneGenerale(*l, false); break;
                default: texte = MoyennesOrientationMoyenneMatiere(*l, colonne - 4, false); break;
                }
                vcl::TRect dedans = r;
                dedans.Right -= 2;
                // Pupils' names are aligned left and everything else right, with 2 pixels kept
                // free at the right edge.
                DessinerTexteCellule(c, dedans, 2, 2, texte,
                                     (colonne == 1 ? vcl::DT_LEFT : vcl::DT_RIGHT) | kFormatMoyOrientEcran);
            },
            nullptr, "");
        // The first subject's upper cell opens the band and the following ones join it: with three
        // subjects, columns 6 and 7 join column 5.
        if (colonne > 4)
            l->Liste->FusionnerCellule(nom, 1, 0);
    }
    // the general average's upper title cell is a group of its own: the pupil, class and
    // orientation titles then span both rows whether the level has subjects or not
    l->Liste->FusionnerCellule("ColMoyenne", 2, 0);
    // With a single class chosen the column would repeat one name on all the rows, so it is
    // hidden.
    l->AfficherColonneNommee("ColClasse", Donnees.ModeNiveau);
    // Without subjects there are only the four leading columns; fixing them all would leave no
    // column to scroll, so none is fixed.
    l->Liste->SetFixedCols(matieres > 0 ? ColonnesFixes() : 0);
    // Subject names are positions, so a sort kept from a level with more subjects may match no
    // column here. Number 0 then puts the sort mark on the pupil column.
    if (NumeroColonneMoyennesOrientation(TriMoyOrientEcran(), matieres) == 0 && TriMoyOrientEcran() != "ColEleve")
        l->DefinirColonneTri(1, "ColEleve");
    else
        l->DefinirColonneTri(1, TriMoyOrientEcran());
    Trier();
    l->DefinirNombreLignes(int(Donnees.Lignes.size()), kLignesTitreMoyOrientEcran, 0);
    // Comes after the columns and rows are set, because the list's size is computed from both.
    Redimensionner();
    l->Invalidate();
}

// Places everything from the host's size and the current rows, so it is called after a refresh as
// well as after a resize.
void TFicheMoyenneOrientation::Redimensionner() {
    QWidget* hote = PanelAffichageMoyenneOrientation->parentWidget();
    // While the panel still belongs to the form it has no host to fill.
    if (!hote || hote == this)
        return;
    const int w = hote->width(), h = hote->height();
    PanelAffichageMoyenneOrientation->SetBounds(0, 0, w, h);
    const int hautTitre = 26;
    // The controls are matched to the structure's fields by position, so this order must follow
    // its declaration.
    DisposerBarreTitreListesOrientation({PanelBoutons, PanelTitre, LabelTitre, PanelNiveau, LabelNiveau, ComboNiveau,
                                         PanelClasse, LabelClasse, ComboClasse},
                                        boutonsChoixMoyOrient.data(), w, hautTitre);
    const auto largeurTexte = [](vcl::TLabel* l) {
        l->AdjustBounds();
        return l->width() + 6;
    };

    // the rounding boxes at the bottom, the list between
    const int hautArrondi = 70;
    // In a host 600 high the box starts at 600 - 70 - 3 = 527. In a very low host it stops under
    // the title bar instead of covering it.
    GroupBoxArrondi->setGeometry(3, std::max(hautTitre, h - hautArrondi - 3), std::min(w - 6, 560), hautArrondi);
    const int etiquettes = std::max(largeurTexte(LabelArrondiSuperieur), largeurTexte(LabelArrondiProche));
    LabelArrondiSuperieur->move(10, 20);
    LabelArrondiProche->move(10, 44);
    const std::array<QCheckBox*, 6> boites = Boites();
    // The remainder by 3 gives the column and the half of the array gives the line: box 4 is in
    // the second column of the lower line.
    for (size_t i = 0; i < boites.size(); ++i)
        boites[i]->setGeometry(10 + etiquettes + int(i % 3) * 80, i < 3 ? 18 : 42, 76, 20);
    auto* liste = ListeMoyenneOrientation;
    // With the rounding box at 527 the list may take 527 - 26 - 8 = 493 pixels; 40 is the least it
    // is given.
    const int hautListe = std::max(40, GroupBoxArrondi->y() - hautTitre - 8);
    const int lignes = int(Donnees.Lignes.size()) + kLignesTitreMoyOrientEcran;
    const int largeur = std::min(w - 6, liste->CalculerLargeurTotale() + 22);
    // a list wider than the room scrolls its subjects: its bar below the rows
    const int barre = liste->CalculerLargeurTotale() + 22 > w - 6 ? 18 : 0;
    // Ten pupils make 12 rows with the titles: 20 * 12 + 23 = 263 pixels, or 281 with the
    // horizontal bar. A longer list is held to hautListe and scrolls.
    const int hauteur = std::min((kHauteurLigneMoyOrientEcran + 1) * lignes + 23 + barre, hautListe);
    liste->SetBounds(3, hautTitre + 4, std::max(0, largeur), std::max(0, hauteur));
    // no row: the empty panel in the list's place; rows without any mark: the list, and under it
    // the reason its averages are empty
    const bool vide = Donnees.Lignes.empty();
    PanelVide->SetBounds(3, hautTitre + 4, std::max(0, w - 6), hautListe);
    LabelVide->move(10, 10);
    PanelVide->setVisible(vide);
    // Exactly one of the list and the empty panel is visible.
    liste->setVisible(!vide);
    LabelAucuneNote->AdjustBounds();
    // Placed from the list's own bounds, so this has to follow the SetBounds call above.
    LabelAucuneNote->move(6, liste->y() + liste->height() + 4);
    LabelAucuneNote->setVisible(!vide && SansNoteMoyOrientEcran(Donnees));
}

// Copies the rows as the screen holds them, in their sorted order and with the chosen rounding. It
// returns false and leaves the clipboard alone when the form is missing, not shown, or not the one
// whose data is published.
bool CopierMoyennesOrientation() {
    const TFicheMoyenneOrientation* f = FicheMoyenneOrientation;
    if (!f || !ecranMoyOrient.Affichee() || MoyennesOrientationOuvertes != &f->Donnees)
        return false;
    QApplication::clipboard()->setText(vcl::AnsiToQString(TexteCopieMoyennesOrientation(f->Donnees, f->TitreCopie())));
    return true;
}

void AfficherMoyennesOrientation(QWidget* hote, int32_t argument) {
    ecranMoyOrient.Afficher(hote, argument);
}
void FermerMoyennesOrientation() {
    ecranMoyOrient.Retirer();
}
void ActualiserMoyennesOrientation(int32_t argument) {
    ecranMoyOrient.Actualiser(argument);
}
void RetaillerMoyennesOrientation() {
    ecranMoyOrient.Redimensionner();
}
bool MoyennesOrientationAffichees() {
    return ecranMoyOrient.Affichee();
}

// Bundles the screen's routines for the chooser that hosts it.
TVueCoquille VueMoyennesOrientation() {
    TVueCoquille v;
    v.Activer = [](QWidget* hote, int32_t argument) {
        // Fetched at each activation and before the screen is placed, because the placing callback
        // moves these buttons onto the title bar. The QPointer turns null if they are destroyed
        // meanwhile.
        boutonsChoixMoyOrient = BoutonsChoixVueOrientation();
        AfficherMoyennesOrientation(hote, argument);
    };
    v.Desactiver = FermerMoyennesOrientation;
    v.Actualiser = ActualiserMoyennesOrientation;
    v.Redimensionner = RetaillerMoyennesOrientation;
    return v;
}

// Registers the view with the chooser and the copy command with the shell; no form is created
// here.
void InitialiserMoyenneOrientation() {
    InscrireVueOrientation(kVueOrientationMoyennes, VueMoyennesOrientation());
    TCommandeCoquille c;
    c.Id = kCmdCopierMoyOrient;
    c.Libelle = "EcnCmdCopierMoyennesAnnuellesPressePapier";
    c.Menu = "MenuEdition";
    c.Ordre = 23;
    // A mask with one bit per tab: a tab numbered 3 would give 8.
    c.Onglets = 1u << kOngletOrientation;
    // an entry in progress is only ended: the copy comes with the next command
    c.Executer = [](int32_t) {
        if (TerminerSaisieEnCours(false))
            return;
        CopierMoyennesOrientation();
    };
    // Greys nothing by itself in the copy routine, which repeats the test since it can also be
    // called directly.
    c.Active = [] { return MoyennesOrientationAffichees(); };
    RegistreCoquille().AjouterCommande(std::move(c));
}

// The screen is finalised first, while the pointers its callbacks use are still set; the globals
// are cleared afterwards.
void FinaliserMoyenneOrientation() {
    ecranMoyOrient.Finaliser();
    MoyennesOrientationOuvertes = nullptr;
    boutonsChoixMoyOrient = nullptr;
}

} // namespace tvl
