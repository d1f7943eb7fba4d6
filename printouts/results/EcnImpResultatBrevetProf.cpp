/*
 * Prints one teacher's brevet appreciations for a single discipline, class by class, each class
 * starting on a new page. Imprimer launches a pass whose Remplir callback, Construire, receives
 * the lines per page, rebuilds the shared on-screen context for each class and has the
 * construction object turn it into rows, which end up in lignes_. The report then reads those rows
 * one by one and Peindre draws them column by column according to their Genre. Titles and page
 * breaks are ordinary rows, so pagination is settled before drawing starts. The shared context is
 * put back, or cleared, once the rows are built.
 */
#include "printouts/results/EcnImpResultatBrevetProf.h"

#include <QRadioButton>
#include <algorithm>
#include <utility>

#include "controls/EtatFenetre.h"
#include "objectdb/Traduction.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "tables/UniteTable.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {

namespace {

using namespace vcl;

// Serves twice: as the key under which the panel options are loaded and saved, and as the name
// under which the printout is registered and unregistered.
constexpr const char* kOptionsImpResultatBrevetProf = "impResultatBrevetProf";
constexpr const char* kTitreImpResultatBrevetProf = "EcnImpResultatbrevetProfApp";
constexpr uint32_t kRoseImpResultatBrevetProf = 0x00DFBFFF;
constexpr uint8_t kBordsImpResultatBrevetProf = bcGauche | bcBas | bcDroite | bcHaut;
// La part de chaque colonne dans la largeur imprimable.
constexpr double kPartsImpResultatBrevetProf[4] = {0.184, 0.12, 0.065, 0.632};
// Les titres (quatre lignes de bande) et un élève pour qui il en reste quatre.
constexpr uint32_t kLignesMinImpResultatBrevetProf = 8;

// The form last constructed and not yet destroyed, or null. It lets FinaliserImpResultatBrevetProf
// close a form that is still open.
TFicheImpResultatBrevetProf* OuverteImpResultatBrevetProf = nullptr;

// Prefers the Libelle and falls back on the Nom when the Libelle is empty. A discipline whose
// record can't be read gives an empty text, so the title is printed without a name.
std::string LibelleDisciplineImp(uint32_t discipline) {
    const auto m = LireEnregistrement<MetaMatiere>(discipline);
    if (!m) return "";
    return m->Libelle.Texte().empty() ? m->Nom.Texte() : m->Libelle.Texte();
}

// Les lignes de l'appréciation jointes par un blanc, rognées, 250 caractères au plus.
std::string AppreciationImp(const LigneEcranAppreciationBrevet& l) {
    std::string t;
    for (const std::string& p : l.Lignes) t += " " + p;
    // Only the outer blanks go; an empty line in the middle leaves two blanks in a row. For
    // example "Bon" and "travail " become " Bon travail ", then "Bon travail". A text made of
    // blanks finds no start and becomes empty.
    const size_t debut = t.find_first_not_of(' '), fin = t.find_last_not_of(' ');
    t = debut == std::string::npos ? std::string() : t.substr(debut, fin - debut + 1);
    return t.substr(0, 250);
}

} // namespace

// ---- Les lignes ------------------------------------------------------------------------------------

TLigneImpResultatBrevetProf& ConstructionImpResultatBrevetProf::Ajouter(const char* genre) {
    Lignes.push_back(TLigneImpResultatBrevetProf{});
    TLigneImpResultatBrevetProf& l = Lignes.back();
    // Taken after the push, so numbering starts at 1. Callers fill the returned row before adding
    // another one, because a further push_back may move the rows.
    l.Numero = int32_t(Lignes.size());
    l.Genre.Affecter(genre);
    return l;
}

// A row with an empty Genre draws nothing. It reserves the band line that the cells of the row
// above extend over, or pads out a page.
void ConstructionImpResultatBrevetProf::Blanche() { Ajouter(""); }

// Pads up to a multiple of r_, which must not be zero. With 8 lines per page, 13 rows get 3
// blanks; 16 rows get none. Without it the next titles would not fall at the top of a page.
void ConstructionImpResultatBrevetProf::CompleterPage() {
    while (Lignes.size() % r_ != 0) Blanche();
}

// Adds exactly four rows, the figure kLignesMinImpResultatBrevetProf counts on. Only whether suite
// is zero matters: any later page of the class gets the same continuation word after the class
// name, with no number.
void ConstructionImpResultatBrevetProf::Titres(const std::string& nomClasse, const std::string& discipline, uint32_t suite) {
    TLigneImpResultatBrevetProf& t = Ajouter("TITRE");
    t.Texte1.Affecter(suite == 0 ? nomClasse : nomClasse + " " + TraduireCle("EcnImpResultatBrevetProfSuite"));
    t.Texte4.Affecter(TraduireCle("EcnImpResultatBrevetProfDisciplines") + " " + discipline);
    Blanche();
    TLigneImpResultatBrevetProf& c = Ajouter("TITRECOL");
    c.Texte1.Affecter(TraduireCle("EcnAffAppreciationBrevetEleve"));
    c.Texte2.Affecter(TraduireCle("EcnAffAppreciationBrevetSerie"));
    c.Texte3.Affecter(TraduireCle("EcnAffAppreciationBrevetMoy"));
    c.Texte4.Affecter(TraduireCle("EcnAffAppreciationBrevetApp"));
    Blanche();
}

// Reads the students from the shared context, so ConstruireListeAppreciationBrevet must have run
// for this class first. With 8 lines per page, the titles take rows 1 to 4 and the first student
// rows 5 and 6; for the second, 6 + 4 exceeds 8, so two blanks are added, the titles are repeated
// on rows 9 to 12 and the student goes on 13 and 14.
void ConstructionImpResultatBrevetProf::AjouterClasse(const std::string& nomClasse, const std::string& discipline) {
    uint32_t suite = 0;
    Titres(nomClasse, discipline, suite);
    bool apresTitres = true;
    for (const LigneEcranAppreciationBrevet& l : ContexteAppreciationsBrevet.Lignes) {
        // un élève ne commence que s'il reste quatre lignes de bande sur la page ; sous des titres
        // qui viennent d'être répétés, il s'écrit quand même
        if (!apresTitres && r_ < 4 + uint32_t(Lignes.size()) % r_) {
            CompleterPage();
            Titres(nomClasse, discipline, ++suite);
        }
        apresTitres = false;
        TLigneImpResultatBrevetProf& e = Ajouter("ELEVE");
        e.Texte1.Affecter(AppreciationBrevetTexteEleve(l));
        e.Texte2.Affecter(AppreciationBrevetTexteSerie(l));
        e.Texte3.Affecter(AppreciationBrevetTexteMoyenne(l));
        e.Texte4.Affecter(AppreciationImp(l));
        Blanche();
    }
    // Needs no page test: a student starts with at least four lines left and uses two, so two
    // remain for this row and the blank its cells cover, which CompleterPage adds.
    TLigneImpResultatBrevetProf& m = Ajouter("MOYCLASSE");
    m.Texte1.Affecter(TraduireCle("EcnAffAppreciationBrevetMoyClasse"));
    m.Texte3.Affecter(AppreciationBrevetTexteMoyenneClasse());
    CompleterPage();
}

// ---- La fiche -------------------------------------------------------------------------------------

TFicheImpResultatBrevetProf::TFicheImpResultatBrevetProf(QWidget* owner)
    : TFicheImpResultatBrevetProf(DemandeAppreciationsBrevetCourante(), owner) {}

TFicheImpResultatBrevetProf::TFicheImpResultatBrevetProf(DemandeImpressionAppreciationsBrevet demande, QWidget* owner)
    : TForm(owner), Demande(std::move(demande)) {
    setObjectName("FicheImpResultatBrevetProf");
    // No fixed lines, because the titles carry the class name and are repeated as ordinary rows.
    QRVCLReport1.LignesFixes = 0;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true});
    RelierFicheImpression(this);
    if (Demande.Classes.empty()) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteImpResultatBrevetProf = this;
}

TFicheImpResultatBrevetProf::~TFicheImpResultatBrevetProf() {
    // A newer form may have taken the pointer over; in that case it must stay.
    if (OuverteImpResultatBrevetProf == this) OuverteImpResultatBrevetProf = nullptr;
}

void TFicheImpResultatBrevetProf::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 498, 400, TraduireCle("EcnImpResultatBrevetProfTitreFenetre"));
    ChargerPanneauImpression(*QRVCLImprimante1, kOptionsImpResultatBrevetProf);
    TQRVCLImprimante& p = *QRVCLImprimante1;
    p.AfficherRessourceTout(false);
    // The panel's two radio buttons are given the meaning they have here: the selected classes or
    // all the classes. Either may be absent, hence the tests.
    if (p.RadioSelection) {
        p.RadioSelection->setText(AnsiToQString(TraduireCle("TvlRepImpressionClassesSelectionnees")));
        p.RadioSelection->resize(200, p.RadioSelection->height());
    }
    if (p.RadioExtraction) {
        p.RadioExtraction->setText(AnsiToQString(TraduireCle("TvlRepImpressionToutesLesClasses")));
        p.RadioExtraction->setGeometry(220, p.RadioExtraction->y(), 250, p.RadioExtraction->height());
    }
    // The counts come from the same two lists Construire chooses between.
    p.DefinirNombreSelection(int32_t(Demande.ClassesSelectionnees.size()), true);
    p.DefinirNombreExtraction(int32_t(Demande.Classes.size()), true);
}

void TFicheImpResultatBrevetProf::FormClose() { SauverPanneauImpression(*QRVCLImprimante1, kOptionsImpResultatBrevetProf); }

void TFicheImpResultatBrevetProf::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle(kTitreImpResultatBrevetProf));
}

void TFicheImpResultatBrevetProf::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpResultatBrevetProf::Imprimer(bool apercu) {
    // Reset first, so that the result of an earlier pass is not mistaken for this one.
    DernierPassage = {};
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle(kTitreImpResultatBrevetProf);
    p.LignesFixes = 0;
    p.LignesParPageMin = kLignesMinImpResultatBrevetProf;
    // The rows can only be built once the page height is known, since the breaks and repeated
    // titles depend on it.
    p.Remplir = [this](uint32_t parPage) { Construire(parPage); };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

void TFicheImpResultatBrevetProf::Construire(uint32_t lignesParPage) {
    // une seule discipline, sinon rien à imprimer
    if (Demande.Disciplines.size() != 1) return;
    const uint32_t discipline = Demande.Disciplines.front();
    // Anything other than the extraction choice counts as the selection.
    const bool selection = RessourceCochee(*QRVCLImprimante1) != TRessourceImpression::Extraction;
    const std::vector<uint32_t>& classes = selection ? Demande.ClassesSelectionnees : Demande.Classes;
    // les lignes de l'écran sont refaites pour chaque classe, puis rendues telles qu'elles étaient
    const ContexteAppreciationBrevet gardee = ContexteAppreciationsBrevet;
    // If the screen's context is in force, it is borrowed and the copy put back afterwards;
    // otherwise one is set up here and cleared at the end. Skipping the restoration would leave
    // the screen with the rows of the last class printed.
    const bool enVigueur = ContexteAppreciationBrevetEnVigueur;
    if (!enVigueur) AppreciationBrevetDefinirContexte();
    ConstructionImpResultatBrevetProf c(lignesParPage);
    const std::string libelle = LibelleDisciplineImp(discipline);
    for (uint32_t classe : classes) {
        if (!ClasseEstDeNiveauBrevet(classe)) continue;
        std::string nom;
        LireNomClasse(classe, nom);
        // Must come before AjouterClasse, which takes its students from the context this call
        // refills.
        ConstruireListeAppreciationBrevet(classe, discipline);
        c.AjouterClasse(nom, libelle);
    }
    if (enVigueur) ContexteAppreciationsBrevet = gardee;
    else AppreciationBrevetEffacerContexte();
    lignes_.Verser(c.Lignes);
}

void TFicheImpResultatBrevetProf::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // The columns are defined afresh, so those of an earlier call don't pile up.
    bande->LibererColonnes();
    TQRVCLReport& r = QRVCLReport1;
    // The printable width is shared out by kPartsImpResultatBrevetProf: for a value of 1900, the
    // first column gets 0.184 × 1900 = 349.6.
    const double utile = (r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10;
    for (int k = 0; k < 4; ++k)
        bande->AjouterColonne(0, 255, kPartsImpResultatBrevetProf[k] * utile,
                              [this, k](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& canvas, TRect&) {
                                  // Columns count from 0 here and from 1 in Peindre. Nothing is
                                  // drawn unless a row was read and is current.
                                  if (etat.LigneLue && lignes_.Existe()) Peindre(k + 1, b, ligne, canvas);
                              });
}

bool TFicheImpResultatBrevetProf::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

// Called once per column for the current row. A cell that spans several columns is drawn by its
// first column alone, and the others draw nothing.
void TFicheImpResultatBrevetProf::Peindre(int k, TQRVCLBande& b, int32_t ligne, TCanvas& c) {
    const TLigneImpResultatBrevetProf& l = lignes_.Courante();
    const std::string genre = l.Genre.Texte();
    if (genre.empty()) return;
    // les cellules d'une ligne couvrent sa ligne de bande et la ligne blanche dessous
    auto region = [&b, ligne](int premiere, int derniere) {
        TRect r{};
        b.CalculerPositionColonnes(r, premiere, derniere);
        b.CalculerPositionLignes(r, ligne, ligne + 1);
        return r;
    };
    // le texte à un quart de la hauteur de la cellule
    auto cellule = [&](const TRect& r, const std::string& texte, uint16_t alignement, TColor fond, TFontStyles style) {
        // The box is drawn without text, then the text is written separately from a lowered top:
        // in a cell 40 high it starts 10 down.
        b.DessinerCellule(c, r, "", alignement, kBordsImpResultatBrevetProf, fond, style, clBlack, false);
        TRect t = r;
        t.Top += r.Height() / 4;
        b.DefinirPoliceCellule(c, clBlack, style);
        b.EcrireTexteCellule(c, t, texte, uint16_t(alignement | DT_TOP | DT_SINGLELINE), false, "");
    };
    const std::string t1 = l.Texte1.Texte(), t2 = l.Texte2.Texte(), t3 = l.Texte3.Texte(), t4 = l.Texte4.Texte();
    if (genre == "TITRE") {
        // The title covers the full width, class on the left and discipline on the right; without
        // this exit it would be drawn four times.
        if (k != 1) return;
        const TRect r = region(1, 4);
        b.RemplirFondCellule(c, r, clWhite, false);
        b.DefinirPoliceCellule(c, clBlack, fsBold);
        b.EcrireTexteCellule(c, r, t1, DT_LEFT | DT_VCENTER | DT_SINGLELINE, false, "");
        b.EcrireTexteCellule(c, r, t4, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, false, "");
    } else if (genre == "TITRECOL") {
        const std::string t = k == 1 ? t1 : k == 2 ? t2 : k == 3 ? t3 : t4;
        b.DessinerCellule(c, region(k, k), t, DT_CENTER | DT_VCENTER | DT_SINGLELINE, kBordsImpResultatBrevetProf, clSilver, fsBold,
                          clBlack, false);
    } else if (genre == "ELEVE") {
        if (k == 1) cellule(region(1, 1), t1, DT_LEFT, clWhite, 0);
        else if (k == 2) cellule(region(2, 2), t2, DT_CENTER, clWhite, 0);
        else if (k == 3) cellule(region(3, 3), t3, DT_CENTER, clWhite, 0);
        else {
            // The appreciation is the one text that wraps, so it gets smaller margins than the
            // other cells: in a cell 60 high, 10 on the left and 6 at the top.
            const TRect r = region(4, 4);
            b.DessinerCellule(c, r, "", DT_LEFT, kBordsImpResultatBrevetProf, clWhite, 0, clBlack, false);
            b.DefinirPoliceCellule(c, clBlack, 0);
            TRect t = r;
            t.Left += r.Height() / 6;
            t.Top += r.Height() / 10;
            b.EcrireTexteCellule(c, t, t4, DT_LEFT | DT_TOP | DT_WORDBREAK, false, "");
        }
    } else if (genre == "MOYCLASSE") {
        // The label spans columns 1 and 2 and the mean sits in column 3; columns 2 and 4 have
        // nothing to draw.
        if (k == 1) cellule(region(1, 2), t1, DT_CENTER, TColor(kRoseImpResultatBrevetProf), fsBold);
        else if (k == 3) cellule(region(3, 3), t3, DT_CENTER, TColor(kRoseImpResultatBrevetProf), fsBold);
    }
}

// ---- L'aiguillage ---------------------------------------------------------------------------------

bool LancerImpResultatBrevetProf(bool requeteSeule) {
    // l'écran des appréciations est affiché : le contexte de ses lignes est en vigueur
    if (!ContexteAppreciationBrevetEnVigueur) return false;
    // A bare query reports that the printout is available without opening the form.
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpResultatBrevetProf>();
}

void InitialiserImpResultatBrevetProf() { InscrireImpressionEcran(kOptionsImpResultatBrevetProf, LancerImpResultatBrevetProf); }

void FinaliserImpResultatBrevetProf() {
    // The pointer is not cleared here; the form's destructor does that.
    if (OuverteImpResultatBrevetProf) OuverteImpResultatBrevetProf->Close();
    DesinscrireImpressionEcran(kOptionsImpResultatBrevetProf);
}

} // namespace tvl
