/*
 * Prints pages of framed photos with names beneath, for the pupils of a class or group or for the
 * teachers of a class. The photo size, standard or typed in, gives a page layout, and a planner
 * turns each class or group into report lines: one line starts a row of photos and blank lines
 * reserve its height. The report then walks these lines, and a row is drawn whole from its
 * starting line. Lines refer to people by their index in personnes_, which therefore has to last
 * for the whole print pass. Sizes are in millimetres until the drawing converts them to printer
 * dots.
 */
#include "printouts/lists/EcnImpTrombinoscope.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "controls/EtatFenetre.h"
#include "objectdb/Traduction.h"
#include "people/LignesRessources.h"
#include "people/pupils/photos/StockagePhotos.h"
#include "platform/windows/CodePages.h"
#include "print/engine/VclQrBande.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr char kCleEleves[] = "impTrombinoscopeEleve", kCleProfesseurs[] = "impTrombinoscopeProf";
// These options are stored in the same property tree as those of the print panel, under the key
// given by Cle().
constexpr char kOptPersonnalise[] = "Opt_DimensionPhotoPersonnalise", kOptLargeur[] = "Opt_LargeurPersonnalise",
               kOptHauteur[] = "Opt_HauteurPersonnalise";
constexpr uint32_t kLignesFixes = 2;

TFicheImpTrombinoscope* OuverteEcnImpTrombinoscope = nullptr;

// Ce qu'un champ de saisie donne : ses blancs comptent pour des zéros, la virgule n'est qu'affichée ;
// 0 quand ce n'est pas un nombre.
int32_t MillimetresSaisis(const std::string& texte) {
    // "3,5" becomes "35", so 35 millimetres, and "3,_" becomes "30". The two digits allowed by the
    // input mask keep the number well within what stoi accepts.
    std::string chiffres;
    for (const char c : texte) {
        if (c == ',') continue;
        if (c == ' ' || c == '_') chiffres += '0';
        else if (c >= '0' && c <= '9') chiffres += c;
        else return 0;
    }
    return chiffres.empty() ? 0 : std::stoi(chiffres);
}

// L'autre côté de la photo aux proportions 7 × 9, la moitié arrondie au pair.
int32_t Proportion(int32_t valeur, int32_t multiplicateur, int32_t diviseur) {
    // A width of 40 gives 360 / 7 = 51.43, so a height of 51; typing 51 as the height gives 39.67
    // and leads back to 40.
    return int32_t(std::nearbyint(double(valeur) * multiplicateur / diviseur));
}

// Writes millimetres as centimetres with one decimal, in the form the mask expects: 35 gives "3,5"
// and 90 gives "9,0".
std::string TexteMillimetres(int32_t mm) { return std::to_string(mm / 10) + "," + std::to_string(mm % 10); }

} // namespace

// Widths and heights are in millimetres, except hauteurLigne, which is in tenths. When the page is
// too narrow or too low for a single photo, the matching count is not set and keeps its initial
// value.
MiseEnPageTrombinoscope CalculerMiseEnPageTrombinoscope(int32_t largeur, int32_t hauteur, double largeurImprimable,
                                                        double hauteurCorps, double hauteurLigne, uint32_t lignesFixes,
                                                        uint32_t lignesParPage) {
    MiseEnPageTrombinoscope m;
    m.Largeur = largeur;
    m.Hauteur = hauteur;
    // The gap follows the photo: 35 wide gives 10.
    m.Ecart = int32_t(largeur / 3.5);
    if (largeurImprimable > largeur)
        m.ParRangee = std::min<uint32_t>(50, uint32_t((largeurImprimable - largeur) / (largeur + m.Ecart)) + 1);
    // The first photo needs no gap before it, so it is set apart and the rest is divided by photo
    // plus gap. With 190 available and photos of 35, 155 / 45 gives 3, plus 1 makes 4 per row.
    // Down the page, the last row needs its photo and two text lines, the others three. With lines
    // of 5 mm, a body of 270, two title lines and photos of 45, c is 260 and e is 55: 205 / 60
    // gives 3, plus 1 makes 4 rows.
    const double a = hauteurLigne / 10, c = hauteurCorps - a * lignesFixes, e = 2 * a + hauteur;
    if (c > e) m.RangeesParPage = uint32_t((c - e) / (3 * a + hauteur)) + 1;
    // The lines of the page are shared equally between the rows, rounded down: 52 lines for 4 rows
    // give 13 each. The lines left over stay blank at the bottom.
    if (m.RangeesParPage) m.LignesParRangee = std::max<uint32_t>(1, lignesParPage / m.RangeesParPage);
    return m;
}

void PlanifierRessourceTrombinoscope(std::vector<LignePlanTrombinoscope>& plan, uint32_t personnes,
                                     const MiseEnPageTrombinoscope& mise, uint32_t p) {
    const uint32_t n = mise.ParRangee, m = mise.RangeesParPage, f = mise.LignesParRangee;
    auto completer = [&](uint32_t page) {
        while (p && plan.size() % p != 0) plan.push_back({false, 0, 0, page});
    };
    // Nothing is added when there is nobody to show or no usable layout. Since m is at least 1 and
    // below p, the divisions by p that follow cannot be by zero.
    if (personnes == 0 || n == 0 || m == 0 || m >= p) return;
    // The page starts at 0 because the first row always enters the branch below, which makes it 1
    // without adding any blank line.
    uint32_t page = 0, rangeesPage = 0;
    for (uint32_t i = 0; i < personnes; i += n) {
        // une rangée n'ouvre sur la page que si ses lignes y tiennent et que la page n'a pas déjà
        // toutes les rangées que sa hauteur tient : au-delà, la photo passerait sous le corps
        const uint32_t c = uint32_t(plan.size());
        if (c % p == 0 || c % p + f - 1 > p || rangeesPage >= m) {
            completer(page);
            ++page;
            rangeesPage = 0;
        }
        // The last row may be partial: with 10 people at 4 per row, i = 8 leaves 2. The index is
        // relative to this class or group; Remplir adds the offset.
        plan.push_back({true, i, std::min(n, personnes - i), page});
        ++rangeesPage;
        // With f at 1 there is no blank line, and the Photos test below keeps a row that has just
        // opened a page from being taken back.
        for (uint32_t k = 1; k < f; ++k) plan.push_back({false, 0, 0, page});
        // un remplissage qui ouvrirait la page suivante lui est rendu
        if (!plan.back().Photos && plan.size() % p == 1) plan.pop_back();
    }
    completer(page);
}

TRect CadrePhotoTrombinoscope(const TRect& cadre, int32_t largeur, int32_t hauteur) {
    // An image without size would divide by zero, so the whole frame is returned.
    if (largeur <= 0 || hauteur <= 0) return cadre;
    // The smaller ratio makes the image fit both ways, and it also enlarges small ones. A 100 ×
    // 100 image in a 70 × 90 frame gives 0.7, so 70 × 70 with 10 left above and below.
    const double e = std::min(double(cadre.Width()) / largeur, double(cadre.Height()) / hauteur);
    const int32_t w = int32_t(std::lround(largeur * e)), h = int32_t(std::lround(hauteur * e));
    TRect r = cadre;
    r.Left += (cadre.Width() - w) / 2;
    r.Right = r.Left + w;
    r.Top += (cadre.Height() - h) / 2;
    r.Bottom = r.Top + h;
    return r;
}

TaillePhotoTrombinoscope SaisirLargeurTrombinoscope(const std::string& texte, TaillePhotoTrombinoscope courante) {
    const int32_t v = MillimetresSaisis(texte);
    // Widths from 15 to 70 are accepted, and anything else, including the 0 of unreadable text,
    // leaves the current size alone. Only the typed side is tested; the other follows from the
    // ratio.
    if (v < 15 || v > 70) return courante;
    return {v, Proportion(v, 9, 7)};
}

TaillePhotoTrombinoscope SaisirHauteurTrombinoscope(const std::string& texte, TaillePhotoTrombinoscope courante) {
    const int32_t v = MillimetresSaisis(texte);
    // The same rule from the other side, with heights from 20 to 90: 90 gives a width of 70 and 20
    // gives 16.
    if (v < 20 || v > 90) return courante;
    return {Proportion(v, 7, 9), v};
}

DemandeImpTrombinoscope DemandeTrombinoscope(bool equipe) {
    DemandeImpTrombinoscope d;
    // The teachers' variant works on classes, so equipe takes precedence over a view that shows
    // groups.
    if (!equipe && SelectionRessources.Genre == kVueRessourceGroupes) {
        d.Genre = GenreTrombinoscope::ElevesGroupe;
        d.Selection = GroupesSelectionnes();
        d.Montrees = LignesGroupesMontrees();
        return d;
    }
    if (equipe) d.Genre = GenreTrombinoscope::ProfesseursClasse;
    // The selection and the displayed lines are taken now and kept by the form, so printing uses
    // the lists as they were when it opened.
    d.Selection = ClassesSelectionnees();
    d.Montrees = LignesClassesMontrees();
    return d;
}

TFicheImpTrombinoscope::TFicheImpTrombinoscope(DemandeImpTrombinoscope demande, QWidget* owner)
    : TForm(owner), Demande(std::move(demande)) {
    setObjectName("FicheImpTrombinoscope");
    QRVCLReport1.LignesFixes = kLignesFixes;
    QRVCLReport1.CoeffHauteurLigne = 1;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true});
    GroupBoxDimensionPhoto = new QGroupBox(this);
    GroupBoxDimensionPhoto->setObjectName("GroupBoxDimensionPhoto");
    GroupBoxDimensionPhoto->setFixedSize(220, 110);
    RadioButtonPhotoStandard = new QRadioButton(GroupBoxDimensionPhoto);
    RadioButtonPhotoStandard->setObjectName("RadioButtonPhotoStandard");
    RadioButtonPhotoStandard->setGeometry(10, 20, 200, 20);
    RadioButtonPhotoPersonnalise = new QRadioButton(GroupBoxDimensionPhoto);
    RadioButtonPhotoPersonnalise->setObjectName("RadioButtonPhotoPersonnalise");
    RadioButtonPhotoPersonnalise->setGeometry(10, 44, 200, 20);
    LabelLargeur = new QLabel(GroupBoxDimensionPhoto);
    LabelLargeur->setObjectName("LabelLargeur");
    LabelLargeur->setGeometry(28, 72, 60, 20);
    MaskEditLargeurPhoto = new QLineEdit(GroupBoxDimensionPhoto);
    MaskEditLargeurPhoto->setObjectName("MaskEditLargeurPhoto");
    MaskEditLargeurPhoto->setGeometry(88, 72, 34, 20);
    LabelHauteur = new QLabel(GroupBoxDimensionPhoto);
    LabelHauteur->setObjectName("LabelHauteur");
    LabelHauteur->setGeometry(128, 72, 50, 20);
    MaskEditHauteurPhoto = new QLineEdit(GroupBoxDimensionPhoto);
    MaskEditHauteurPhoto->setObjectName("MaskEditHauteurPhoto");
    MaskEditHauteurPhoto->setGeometry(178, 72, 34, 20);
    // des centimètres à une décimale, la virgule posée par le masque
    for (QLineEdit* e : {MaskEditLargeurPhoto, MaskEditHauteurPhoto}) e->setInputMask("0,0;_");
    RelierFicheImpression<TFicheImpTrombinoscope>(this);
    // clicked is emitted by the user and not by setChecked, so MontrerTaille can set the buttons
    // without coming back through RadioButtonPhotoClick.
    for (QRadioButton* r : {RadioButtonPhotoStandard, RadioButtonPhotoPersonnalise})
        QObject::connect(r, &QRadioButton::clicked, this, [this] { RadioButtonPhotoClick(); });
    // The size is read when editing ends and not at each key, since a half-typed value would be
    // out of range. The mask's digits are optional, so a field with a blank can still be
    // validated.
    QObject::connect(MaskEditLargeurPhoto, &QLineEdit::editingFinished, this, [this] { MaskEditLargeurPhotoExit(); });
    QObject::connect(MaskEditHauteurPhoto, &QLineEdit::editingFinished, this, [this] { MaskEditHauteurPhotoExit(); });
    const bool groupes = Demande.Genre == GenreTrombinoscope::ElevesGroupe;
    // The test covers all the groups or active classes, not the selection, because the panel can
    // also print everything.
    if (groupes ? GroupesCompter() == 0 : ClassesCompterActives() == 0)
        Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteEcnImpTrombinoscope = this;
}

TFicheImpTrombinoscope::~TFicheImpTrombinoscope() {
    if (OuverteEcnImpTrombinoscope == this) OuverteEcnImpTrombinoscope = nullptr;
}

const char* TFicheImpTrombinoscope::Cle() const {
    // Pupils share one key whether they come from a class or a group, and so share the saved
    // settings; teachers have their own.
    return Demande.Genre == GenreTrombinoscope::ProfesseursClasse ? kCleProfesseurs : kCleEleves;
}

void TFicheImpTrombinoscope::MontrerTaille() {
    const bool standard = !Personnalise;
    // The two buttons exclude each other, so checking one unchecks the other whatever the previous
    // state.
    RadioButtonPhotoStandard->setChecked(standard);
    RadioButtonPhotoPersonnalise->setChecked(!standard);
    MaskEditLargeurPhoto->setText(win::ToQString(TexteMillimetres(Taille.Largeur)));
    MaskEditHauteurPhoto->setText(win::ToQString(TexteMillimetres(Taille.Hauteur)));
    for (QWidget* w : std::initializer_list<QWidget*>{MaskEditLargeurPhoto, MaskEditHauteurPhoto, LabelLargeur, LabelHauteur})
        w->setEnabled(Personnalise);
}

void TFicheImpTrombinoscope::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 498, 510, TraduireCle("EcnImpClasseTrombinoscopeImpressionTrombinoscope"));
    ChargerPanneauImpression(*QRVCLImprimante1, Cle());
    // Without saved properties the size and the choice keep their initial values. This reading
    // must come before MontrerTaille, which shows them.
    if (const TProprietes* arbre = ObtenirProprietesImpression().ObtenirProprietes(Cle())) {
        Personnalise = arbre->LireBooleen(kOptPersonnalise, true);
        Taille.Largeur = arbre->LireEntier(kOptLargeur, 35);
        Taille.Hauteur = arbre->LireEntier(kOptHauteur, 45);
    }
    GroupBoxDimensionPhoto->setTitle(win::ToQString(" " + TraduireCle("EcnImpClasseTrombinoscopeDimensionPhotos") + " "));
    RadioButtonPhotoStandard->setText(win::ToQString(TraduireCle("EcnImpClasseTrombinoscopeStandardPhotoIdentite")));
    RadioButtonPhotoPersonnalise->setText(win::ToQString(TraduireCle("EcnImpClasseTrombinoscopePersonnalise")));
    LabelLargeur->setText(win::ToQString(TraduireCle("EcnImpClasseTrombinoscopeLargeur")));
    LabelHauteur->setText(win::ToQString(TraduireCle("EcnImpClasseTrombinoscopeHauteur")));
    MontrerTaille();
    QRVCLImprimante1->DefinirNombreSelection(int32_t(Demande.Selection.size()), true);
    QRVCLImprimante1->DefinirNombreExtraction(int32_t(Demande.Montrees.size()), true);
    const bool groupes = Demande.Genre == GenreTrombinoscope::ElevesGroupe;
    QRVCLImprimante1->DefinirNombreTout(int32_t(groupes ? GroupesCompter() : ClassesCompterActives()), true);
    QRVCLImprimante1->AjouterControleMiseEnPage(GroupBoxDimensionPhoto);
}

void TFicheImpTrombinoscope::FormClose() {
    TProprietes* arbre = ObtenirProprietesImpression().ObtenirProprietes(Cle());
    if (!arbre) return;
    // The tree is emptied first, then the panel writes its settings, then the photo options are
    // added; emptying it later would lose what had just been saved.
    arbre->Vider();
    QRVCLImprimante1->SauverProprietes(arbre);
    arbre->AjouterBooleen(kOptPersonnalise, Personnalise);
    TValeur v;
    ConstruireValeurEntier(Taille.Largeur, v);
    arbre->Ajouter(kOptLargeur, v);
    ConstruireValeurEntier(Taille.Hauteur, v);
    arbre->Ajouter(kOptHauteur, v);
}

void TFicheImpTrombinoscope::RadioButtonPhotoClick() {
    Personnalise = RadioButtonPhotoPersonnalise->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{MaskEditLargeurPhoto, MaskEditHauteurPhoto, LabelLargeur, LabelHauteur})
        w->setEnabled(Personnalise);
}

void TFicheImpTrombinoscope::MaskEditLargeurPhotoExit() {
    // displayText keeps the mask's blanks where text would drop them: "3,_" is read as 30, whereas
    // "3," would give 3. MontrerTaille then rewrites both fields, which restores the old size
    // after a refused value.
    Taille = SaisirLargeurTrombinoscope(MaskEditLargeurPhoto->displayText().toStdString(), Taille);
    MontrerTaille();
}

void TFicheImpTrombinoscope::MaskEditHauteurPhotoExit() {
    Taille = SaisirHauteurTrombinoscope(MaskEditHauteurPhoto->displayText().toStdString(), Taille);
    MontrerTaille();
}

void TFicheImpTrombinoscope::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle("EcnImpClasseTrombinoscopeTrombinoscope"));
}

void TFicheImpTrombinoscope::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpTrombinoscope::Imprimer(bool apercu) {
    PassageImpression p;
    p.LignesFixes = kLignesFixes;
    p.Remplir = [this](uint32_t parPage) { Remplir(parPage); };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    // The lines point into personnes_ by index, so it is emptied only once the pass has returned.
    // Remplir appends to it, and without this the lists would pile up from one pass to the next.
    personnes_.clear();
    return DernierPassage.Imprime;
}

void TFicheImpTrombinoscope::Remplir(uint32_t parPage) {
    // The standard size replaces the typed one for this pass only; Taille is kept for the next
    // time the custom choice is made.
    const int32_t w = Personnalise ? Taille.Largeur : 35, h = Personnalise ? Taille.Hauteur : 45;
    const MiseEnPageTrombinoscope mise =
        CalculerMiseEnPageTrombinoscope(w, h, QRVCLReport1.LargeurCorps, QRVCLReport1.HauteurCorps,
                                        QRVCLReport1.HauteurLigne, kLignesFixes, parPage);
    // DessinerRangee reuses this layout, so the drawing follows the measures that the plan was
    // made with.
    DerniereMiseEnPage = mise;
    const bool groupes = Demande.Genre == GenreTrombinoscope::ElevesGroupe;
    std::vector<uint32_t> ressources;
    const TRessourceImpression choix = RessourceCochee(*QRVCLImprimante1);
    if (choix == TRessourceImpression::Tout) {
        for (const LigneTriRessource& l : groupes ? ReconstruireTableTriGroupes(false) : ReconstruireTableTriClasses(false))
            ressources.push_back(l.Numero);
    } else {
        // une ressource supprimée par un autre poste est passée
        for (const uint32_t n : choix == TRessourceImpression::Selection ? Demande.Selection : Demande.Montrees)
            if (groupes ? bool(LireEnregistrement<Groupe>(n)) : bool(LireEnregistrement<Classe>(n))) ressources.push_back(n);
    }
    double debut = 0, fin = 0;
    AnneeScolaire(debut, fin);
    std::vector<LignePlanTrombinoscope> plan;
    for (const uint32_t r : ressources) {
        const std::vector<uint32_t> personnes = PersonnesTrombinoscope(Demande.Genre, r, debut, debut + 364);
        // The plan is shared by all the classes or groups, which keeps the page boundaries
        // aligned; only the lines added from this point belong to the current one. One with nobody
        // adds none and so gets no page.
        const size_t avant = plan.size();
        const uint32_t premiere = uint32_t(personnes_.size());
        personnes_.insert(personnes_.end(), personnes.begin(), personnes.end());
        PlanifierRessourceTrombinoscope(plan, uint32_t(personnes.size()), mise, parPage);
        for (size_t i = avant; i < plan.size(); ++i) {
            LigneImpTrombinoscope& l = lignes_.Nouvelle();
            l.Photos = plan[i].Photos;
            l.Ressource = r;
            // The plan counts from the start of the class or group: after a first class of 10
            // people, the second row of the next class, at 4 per row, starts at 10 + 4 = 14.
            l.Premiere = premiere + plan[i].Premiere;
            l.Nombre = plan[i].Nombre;
            l.Page = plan[i].Page;
            lignes_.Ajouter();
        }
    }
}

void TFicheImpTrombinoscope::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    if (QRVCLReport1.PageEnCours == 0) return;
    // One column takes the full body width, because the photos of a row are placed by
    // DessinerRangee and not by the report's columns.
    bande->AjouterColonne(0, 255, QRVCLReport1.LargeurCorps * 10,
                          [this](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& r) {
                              DessinerCellule(b, ligne, etat, c, r);
                          });
}

bool TFicheImpTrombinoscope::QRVCLReport1Lire(uint32_t ligne) {
    // The result is dropped and false is returned in every case; the move to the line is what
    // matters, as the drawing checks for itself that the line exists.
    lignes_.Lire(ligne);
    return false;
}

void TFicheImpTrombinoscope::DessinerCellule(TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& r) {
    if (etat.LigneTitre) {
        if (ligne == 0) DessinerTitre(b, c, r);
        return;
    }
    // Blank lines draw nothing: their area already belongs to the photo row above them.
    if (!etat.LigneLue || !lignes_.Existe() || !lignes_.Courante().Photos) return;
    DessinerRangee(b, ligne, c, r);
}

// Le titre sur les deux lignes fixes : la ressource de la première ligne de la page (le rapport s'y
// est placé avant les titres), et le mot de suite après sa première page.
void TFicheImpTrombinoscope::DessinerTitre(TQRVCLBande& b, TCanvas& c, const TRect& rect) {
    if (!lignes_.Existe()) return;
    const LigneImpTrombinoscope& l = lignes_.Courante();
    std::string nom, texte;
    switch (Demande.Genre) {
    case GenreTrombinoscope::ElevesClasse:
        LireNomClasse(l.Ressource, nom);
        texte = TraduireCle("EcnTrombinoscopeElevesDeLaClasse") + " " + nom;
        break;
    case GenreTrombinoscope::ProfesseursClasse:
        LireNomClasse(l.Ressource, nom);
        texte = TraduireCle("EcnTrombinoscopeProfDeLaClasse") + " " + nom;
        break;
    case GenreTrombinoscope::ElevesGroupe:
        GroupeDonnerNomDe(l.Ressource, nom);
        texte = TraduireCle("EcnTrombinoscopeElevesDuGroupe") + " " + nom;
        break;
    }
    // Page restarts at 1 for each class or group, so the first page of the second class does not
    // carry the continuation word.
    if (l.Page > 1) texte += " " + TraduireCle("TvlRepImpressionSuite");
    const int taille = c.Font.Size();
    // The title is one size larger; the size is put back at the end because the cells drawn next
    // use the same canvas.
    c.Font.SetSize(taille + 1);
    TRect r = rect;
    b.CalculerPositionLignes(r, 0, 1);
    b.DefinirPoliceCellule(c, clBlack, fsBold);
    b.EcrireTexteCellule(c, r, texte, DT_LEFT | DT_VCENTER, false, "");
    c.Font.SetSize(taille);
}

void TFicheImpTrombinoscope::DessinerRangee(TQRVCLBande& b, int32_t ligne, TCanvas& c, const TRect& rect) {
    const LigneImpTrombinoscope l = lignes_.Courante();
    const MiseEnPageTrombinoscope& m = DerniereMiseEnPage;
    TRect cellule = rect;
    b.CalculerPositionLignes(cellule, ligne, ligne + int32_t(m.LignesParRangee) - 1);
    const double d = QRVCLReport1.ResolutionImprimante;
    // Millimetres become dots through the 25.4 of an inch: at 300 dots per inch, a photo of 35 is
    // 413 wide, and 35 plus a gap of 10 makes a step of 531.
    const int32_t pas = int32_t(d * (m.Ecart + m.Largeur) / 25.4);
    const int32_t largeur = int32_t(std::lround(d * m.Largeur / 25.4)), hauteur = int32_t(std::lround(d * m.Hauteur / 25.4));
    const bool professeurs = Demande.Genre == GenreTrombinoscope::ProfesseursClasse;
    // The second test keeps the index inside personnes_, whatever the line says.
    for (uint32_t i = 0; i < l.Nombre && l.Premiere + i < personnes_.size(); ++i) {
        const uint32_t personne = personnes_[l.Premiere + i];
        TRect cadre;
        cadre.Left = cellule.Left + int32_t(i) * pas;
        cadre.Top = cellule.Top;
        cadre.Right = cadre.Left + largeur;
        cadre.Bottom = cadre.Top + hauteur;
        std::string nom;
        if (professeurs) nom = FormaterNomProfesseur(personne, true, 2);
        else LireNomPrenomEleve(personne, nom);
        // une photo absente ou abîmée laisse le cadre vide
        QImage photo;
        if (professeurs) {
            TFluxMemoire flux;
            if (LirePhotoProfesseur(personne, flux) && flux.Taille() > 0) photo = QImage::fromData(flux.EnOctets(), "JPG");
        } else {
            photo = PhotoEleveChargerJPEG(personne);
        }
        if (!photo.isNull()) {
            TJPEGImage image;
            image.SetImage(photo);
            // The image is fitted inside the frame with its own proportions, while the border
            // drawn next follows the full frame, so all the frames in a row are the same size.
            QRVCLReport1.DessinerImage(c, CadrePhotoTrombinoscope(cadre, photo.width(), photo.height()), &image, clNone);
        }
        TQRVCLBande::TracerBordsCellule(c, cadre, 15, clBlack);
        TRect sous = cadre;
        sous.Top = cadre.Bottom;
        // The name gets the width of the photo and the height left in the row, and wraps there
        // instead of running under its neighbour.
        sous.Bottom = cellule.Bottom;
        b.DefinirPoliceCellule(c, clBlack, 0);
        b.EcrireTexteCellule(c, sous, nom, DT_LEFT | DT_TOP | DT_WORDBREAK, false, "");
    }
}

bool LancerImpTrombinoscope(bool requeteSeule) {
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpTrombinoscope>(DemandeTrombinoscope(false));
}

// Opens the same form as LancerImpTrombinoscope; only the request differs, and with it the key and
// the titles.
bool LancerImpTrombinoscopeEquipe(bool requeteSeule) {
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpTrombinoscope>(DemandeTrombinoscope(true));
}

void InitialiserImpTrombinoscope() {
    InscrireImpressionEcran(kCleEleves, LancerImpTrombinoscope);
    InscrireImpressionEcran(kCleProfesseurs, LancerImpTrombinoscopeEquipe);
}

void FinaliserImpTrombinoscope() {
    // One pointer serves both commands, since they open the same type of form.
    if (OuverteEcnImpTrombinoscope) OuverteEcnImpTrombinoscope->Close();
    DesinscrireImpressionEcran(kCleEleves);
    DesinscrireImpressionEcran(kCleProfesseurs);
}

} // namespace tvl
