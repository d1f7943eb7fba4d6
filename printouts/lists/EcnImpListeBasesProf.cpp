/*
 * Prints the list of teachers' base files, with their generation and importation, from a copy of
 * the screen's state. The layout is computed in advance: LignesImpListeBasesProf builds a flat
 * list in which column titles, group titles, files and filler blanks are all ordinary lines marked
 * by Genre. It therefore needs the number of lines per page, and runs inside the pass started by
 * Imprimer. DessinerCellule then paints each line according to its Genre and to the column list
 * that QRVCLReport1DefinirColonne stored in colonnes_. The view mode (by teacher or not, last
 * operation or not) decides both the columns and the group titles.
 */
#include "printouts/lists/EcnImpListeBasesProf.h"

#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "tables/UniteTable.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr char kCleImpListeBasesProf[] = "impListeBasesProf";
// The one fixed line stays empty, because DessinerCellule returns on title lines. The visible
// column titles are among the ordinary lines, added by AjouterEntete.
constexpr uint32_t kLignesFixesImpListeBasesProf = 1;
constexpr uint8_t kQuatreBordsBasesProf = 15;

TFicheImpListeBasesProf* OuverteEcnImpListeBasesProf = nullptr;

// Les colonnes imprimées, selon ce qu'elles portent.
enum ColonneImpBasesProf {
    // The order matters: GenerationImpBasesProf and ImportationImpBasesProf test ranges of these
    // values. A new column must go inside its own block, and anything added after the last value
    // would count as importation.
    kImpProfesseur, kImpDateGeneration, kImpNumeroGeneration, kImpVecteur, kImpGenerateur, kImpNotesGeneration,
    kImpDevoirsGeneration, kImpAppGeneration, kImpOrienGeneration, kImpNumero, kImpDateImportation, kImpNumeroImportation,
    kImpImportateur, kImpNotesImportation, kImpDevoirsImportation, kImpAppImportation, kImpOrienImportation
};

// Gives the columns from left to right. The teacher comes first in the view by teacher and last
// otherwise. The last operation mode has a base number inside each block, 16 columns in all; the
// other mode has one number between the two blocks, 15 in all.
std::vector<int> ColonnesImpBasesProf(bool parProfesseur, bool derniere) {
    std::vector<int> c;
    if (parProfesseur) c.push_back(kImpProfesseur);
    c.push_back(kImpDateGeneration);
    if (derniere) c.push_back(kImpNumeroGeneration);
    for (int k : {kImpVecteur, kImpGenerateur, kImpNotesGeneration, kImpDevoirsGeneration, kImpAppGeneration, kImpOrienGeneration})
        c.push_back(k);
    if (!derniere) c.push_back(kImpNumero);
    c.push_back(kImpDateImportation);
    if (derniere) c.push_back(kImpNumeroImportation);
    for (int k : {kImpImportateur, kImpNotesImportation, kImpDevoirsImportation, kImpAppImportation, kImpOrienImportation})
        c.push_back(k);
    if (!parProfesseur) c.push_back(kImpProfesseur);
    return c;
}

// Share of the width for a column. The 15-column layout adds up to 1: 0.15 for the teacher, 2 x
// 0.115 for dates, 0.025 for the number, 3 x 0.065 and 8 x 0.05. The second number column adds
// another 0.025 in last operation mode.
double FractionImpBasesProf(int c) {
    switch (c) {
    case kImpProfesseur: return 0.15;
    case kImpDateGeneration:
    case kImpDateImportation: return 0.115;
    case kImpNumeroGeneration:
    case kImpNumero:
    case kImpNumeroImportation: return 0.025;
    case kImpVecteur:
    case kImpGenerateur:
    case kImpImportateur: return 0.065;
    default: return 0.05;
    }
}

bool GenerationImpBasesProf(int c) { return c >= kImpDateGeneration && c <= kImpOrienGeneration; }
bool ImportationImpBasesProf(int c) { return c >= kImpDateImportation; }

// Used for group titles and file lines alike, so the titles that Traiter compares have all been
// cut in the same way.
std::string TexteProfesseurImpBasesProf(uint32_t professeur) {
    return ListeBasesProfesseursTexteProfesseur(professeur).substr(0, 50);
}

// La mise en page des lignes, à mesure qu'elles sont ajoutées.
class MiseEnPageBasesProf {
public:
    // A page size of 0 becomes 1, because PreparerPage takes a remainder by it. The screen state
    // is held by reference and must outlive this object.
    MiseEnPageBasesProf(const EtatVueBasesProfesseurs& e, uint32_t lignesParPage)
        : e_(e), p_(lignesParPage ? lignesParPage : 1), derniere_(e.Critere == CritereBasesProfesseurs::DerniereOperation) {}

    std::vector<LigneImpListeBasesProf> Lignes;

    // Appends a blank line of the given kind, numbered from 1. The returned reference is good only
    // until the next call, since push_back may move the lines: fill one line before adding
    // another.
    LigneImpListeBasesProf& Ajouter(const char* genre) {
        LigneImpListeBasesProf l{};
        l.Numero = uint32_t(Lignes.size()) + 1;
        l.Genre.Affecter(genre);
        Lignes.push_back(l);
        return Lignes.back();
    }
    // Takes four lines: two title lines, each followed by an empty one. The empty lines reserve
    // the height that DessinerCellule gives to the title cells, which are two or four lines high.
    void AjouterEntete() {
        const auto t = [](const char* cle) { return TraduireCle(cle); };
        LigneImpListeBasesProf& l1 = Ajouter("TITRECOL1");
        l1.Professeur.Affecter(t("EcnAffListeBasesProfProfesseur"));
        l1.DateGeneration.Affecter(t("EcnAffListeBasesProfGeneration"));
        l1.DateImportation.Affecter(t("EcnAffListeBasesProfImportation"));
        // The single number column reads NumeroGeneration, so its title goes on the first line,
        // where the cell covers all four. In last operation mode the two number titles go on the
        // second line, under their block titles.
        if (!derniere_) l1.NumeroGeneration.Affecter(t("EcnAffListeBasesProfNBase"));
        Ajouter("");
        LigneImpListeBasesProf& l2 = Ajouter("TITRECOL2");
        l2.DateGeneration.Affecter(t("EcnAffListeBasesProfDate"));
        l2.Vecteur.Affecter(t("EcnAffListeBasesProfVecteur"));
        l2.Generateur.Affecter(t("EcnAffListeBasesProfExecutant"));
        l2.NotesGeneration.Affecter(t("TvlConstNotes"));
        l2.DevoirsGeneration.Affecter(t("TvlConstDevoirs"));
        l2.AppreciationsGeneration.Affecter(t("EcnImpListeBasesProfAppreciations"));
        l2.OrientationsGeneration.Affecter(t("TvlColonOrientationLong"));
        l2.DateImportation.Affecter(t("EcnAffListeBasesProfDate"));
        l2.Importateur.Affecter(t("TvlConstNom"));
        l2.NotesImportation.Affecter(t("TvlConstNotes"));
        l2.DevoirsImportation.Affecter(t("TvlConstDevoirs"));
        l2.AppreciationsImportation.Affecter(t("EcnImpListeBasesProfAppreciations"));
        l2.OrientationsImportation.Affecter(t("TvlColonOrientationLong"));
        if (derniere_) {
            l2.NumeroGeneration.Affecter(t("EcnAffListeBasesProfNBase"));
            l2.NumeroImportation.Affecter(t("EcnAffListeBasesProfNBase"));
        }
        Ajouter("");
    }
    // Vrai quand les n lignes ouvrent une page neuve, sous ses titres.
    bool PreparerPage(uint32_t n) {
        // Keeps n lines together. With 40 lines per page and 38 used, 2 more fit and nothing is
        // added; with 39 used, one blank completes the page and the column titles open the next. A
        // page that is exactly full gets no blank, just the new titles.
        uint32_t c = uint32_t(Lignes.size());
        if (c % p_ != 0 && c % p_ + n <= p_) return false;
        while (c % p_ != 0) {
            Ajouter("");
            ++c;
        }
        AjouterEntete();
        return true;
    }
    void AjouterPere(const std::string& texte) {
        LigneImpListeBasesProf& l = Ajouter("PERE");
        if (e_.ParProfesseur) l.Professeur.Affecter(texte);
        else l.DateGeneration.Affecter(texte);
        // Remembered for two uses: the continuation title at the top of a new page, and the test
        // for a change of group when printing a selection.
        titre_ = texte;
    }
    std::string TitreDe(const LigneListeBasesProfesseurs& r) const {
        return e_.ParProfesseur ? TexteProfesseurImpBasesProf(r.Professeur) : FormaterDateBaseProfesseur(r.DateGeneration);
    }
    void AjouterFils(const LigneListeBasesProfesseurs& r) {
        LigneImpListeBasesProf& l = Ajouter("FILS");
        l.Professeur.Affecter(TexteProfesseurImpBasesProf(r.Professeur));
        // If the generation record cannot be read, its cells stay empty; the teacher and the base
        // numbers still print, as they come from the screen row.
        const auto g = LireEnregistrement<BaseProfesseur>(r.LigneGeneration);
        if (g) {
            l.DateGeneration.Affecter(FormaterDateHeureBaseProfesseur(g->Generation.Date));
            l.Vecteur.Affecter(ListeBasesProfesseursTexteVecteur(g->Vecteur));
            l.Generateur.Affecter(g->Generation.Executant.Texte());
            l.NotesGeneration.Affecter(ListeBasesProfesseursTexteNombre(g->Generation.NbNotes));
            l.DevoirsGeneration.Affecter(ListeBasesProfesseursTexteNombre(g->Generation.NbDevoirs));
            l.AppreciationsGeneration.Affecter(ListeBasesProfesseursTexteNombre(g->Generation.NbAppreciations));
            l.OrientationsGeneration.Affecter(ListeBasesProfesseursTexteNombre(g->Generation.NbOrientations));
        }
        l.NumeroGeneration.Affecter(std::to_string(r.NumeroBase));
        l.NumeroImportation.Affecter(std::to_string(r.NumeroBaseImportation));
        // In last operation mode the importation has a record of its own, which may differ from
        // that of the generation. In the other mode both halves come from the same record.
        const auto i = derniere_ ? LireEnregistrement<BaseProfesseur>(r.LigneImportation) : g;
        // A zero importation date means that there is nothing to show, and the importation cells
        // stay empty.
        if (i && r.DateImportation != 0) {
            l.DateImportation.Affecter(FormaterDateHeureBaseProfesseur(i->Importation.Date));
            l.Importateur.Affecter(i->Importation.Executant.Texte());
            l.NotesImportation.Affecter(ListeBasesProfesseursTexteNombre(i->Importation.NbNotes));
            l.DevoirsImportation.Affecter(ListeBasesProfesseursTexteNombre(i->Importation.NbDevoirs));
            l.AppreciationsImportation.Affecter(ListeBasesProfesseursTexteNombre(i->Importation.NbAppreciations));
            l.OrientationsImportation.Affecter(ListeBasesProfesseursTexteNombre(i->Importation.NbOrientations));
        }
    }
    void Traiter(const LigneListeBasesProfesseurs& r, bool selection) {
        const bool fichier = !r.Separateur();
        if (!fichier) {
            // A group title asks for two lines, its own and one for a first file, so that it does
            // not end a page alone.
            PreparerPage(2);
        } else if (PreparerPage(1) && !titre_.empty()) {
            // un professeur ou un jour qui continue depuis la page précédente
            const std::string suite = titre_ + " " + TraduireCle("EcnImpListeBasesProfSuite");
            LigneImpListeBasesProf& l = Ajouter("PERE");
            if (e_.ParProfesseur) l.Professeur.Affecter(suite);
            else l.DateGeneration.Affecter(suite);
        }
        // Separators are not printed from a selection; the titles are rebuilt from the files. By
        // teacher, selecting two files of A and one of B gives title A, two files, title B, one
        // file. The view by teacher in last operation mode has no titles.
        if (selection) {
            if (!fichier) return;
            const bool titres = e_.ParProfesseur ? !derniere_ : true;
            if (titres && TitreDe(r) != titre_) {
                AjouterPere(TitreDe(r));
                // The title may have taken the last line of the page. This second call then opens
                // a new page, so the file line is not written in the place of the column titles.
                PreparerPage(1);
            }
            AjouterFils(r);
            return;
        }
        if (fichier) AjouterFils(r);
        else AjouterPere(e_.ParProfesseur ? TexteProfesseurImpBasesProf(r.Professeur) : FormaterDateBaseProfesseur(r.DateGeneration));
    }

private:
    const EtatVueBasesProfesseurs& e_;
    uint32_t p_;
    bool derniere_;
    std::string titre_;
};

} // namespace

std::vector<LigneImpListeBasesProf> LignesImpListeBasesProf(const EtatVueBasesProfesseurs& ecran, bool selection,
                                                            uint32_t lignesParPage) {
    MiseEnPageBasesProf m(ecran, lignesParPage);
    // The first page gets its titles here, even when there is no row to print.
    m.AjouterEntete();
    if (selection) {
        // Ranks count from 0 and are followed in the order of the selection. A rank outside the
        // list is skipped.
        for (int rang : ecran.Selection)
            if (rang >= 0 && size_t(rang) < ecran.Lignes.size()) m.Traiter(ecran.Lignes[size_t(rang)], true);
    } else {
        for (const LigneListeBasesProfesseurs& r : ecran.Lignes) m.Traiter(r, false);
    }
    return m.Lignes;
}

std::vector<double> LargeursImpListeBasesProf(bool parProfesseur, bool derniereOperation) {
    std::vector<double> l;
    // Built from the same column list as colonnes_, so that a width and a column with the same
    // index belong together.
    for (int c : ColonnesImpBasesProf(parProfesseur, derniereOperation)) l.push_back(FractionImpBasesProf(c));
    return l;
}

TFicheImpListeBasesProf::TFicheImpListeBasesProf(EtatVueBasesProfesseurs demande, QWidget* owner)
    : TForm(owner), Demande(std::move(demande)) {
    setObjectName("FicheImpListeBasesProf");
    QRVCLReport1.LignesFixes = kLignesFixesImpListeBasesProf;
    QRVCLReport1.CoeffHauteurLigne = 1;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true});
    RelierFicheImpression(this);
    OuverteEcnImpListeBasesProf = this;
}

TFicheImpListeBasesProf::~TFicheImpListeBasesProf() {
    if (OuverteEcnImpListeBasesProf == this) OuverteEcnImpListeBasesProf = nullptr;
}

void TFicheImpListeBasesProf::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 496, 400, TraduireCle("EcnAffListeBasesProfImpressionListeDesFichiers"));
    ChargerPanneauImpression(*QRVCLImprimante1, kCleImpListeBasesProf);
    // These settings follow the loading of the saved panel, so the current selection decides the
    // choice rather than the last saved one. With three rows selected, the selection is enabled
    // and ticked with its count of 3; with none, it is disabled and "Tout" is ticked.
    QRVCLImprimante1->AfficherRessourceExtraction(false);
    QRVCLImprimante1->PlacerRessourceTout(150);
    const bool selection = !Demande.Selection.empty();
    QRVCLImprimante1->DefinirNombreSelection(int32_t(Demande.Selection.size()), true);
    QRVCLImprimante1->ActiverRessourceSelection(selection);
    QRVCLImprimante1->CocherRessourceSelection(selection);
    QRVCLImprimante1->CocherRessourceTout(!selection);
}

void TFicheImpListeBasesProf::FormClose() { SauverPanneauImpression(*QRVCLImprimante1, kCleImpListeBasesProf); }

void TFicheImpListeBasesProf::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle("EcnImpListeBasesProfListe"));
    // Without a selection, "Tout" is ticked again; with one, the user's choice is left as it is.
    if (Demande.Selection.empty()) {
        QRVCLImprimante1->CocherRessourceSelection(false);
        QRVCLImprimante1->CocherRessourceTout(true);
    }
}

void TFicheImpListeBasesProf::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpListeBasesProf::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnImpListeBasesProfListe");
    p.LignesFixes = kLignesFixesImpListeBasesProf;
    p.CleEspaceInsuffisant = "TvlRepImpressionEspaceImpressionInsuffisant";
    p.SansPatience = true;
    // The lines are built here because the filler blanks and repeated titles depend on
    // lignesParPage. The ticked choice is read at the same moment, and an empty selection prints
    // the whole list.
    p.Remplir = [this](uint32_t lignesParPage) {
        const bool selection = RessourceCochee(*QRVCLImprimante1) == TRessourceImpression::Selection && !Demande.Selection.empty();
        lignes_.Verser(LignesImpListeBasesProf(Demande, selection, lignesParPage));
    };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

void TFicheImpListeBasesProf::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    if (QRVCLReport1.PageEnCours == 0) return;
    const bool derniere = Demande.Critere == CritereBasesProfesseurs::DerniereOperation;
    // Kept in a member because DessinerCellule finds what a column carries from its position
    // alone. It must match the columns added to the band below.
    colonnes_ = ColonnesImpBasesProf(Demande.ParProfesseur, derniere);
    const std::vector<double> fractions = LargeursImpListeBasesProf(Demande.ParProfesseur, derniere);
    // en mode dernière opération les fractions font 1,025 : ramenées à la largeur imprimable
    const double echelle = CalculerEchelleLargeurs(QRVCLReport1, fractions);
    for (size_t k = 0; k < colonnes_.size(); ++k)
        bande->AjouterColonne(0, 255, fractions[k] * echelle,
                              [this, k](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& r) {
                                  // The loop counts from 0, whereas DessinerCellule and the ranks
                                  // given to CalculerPositionColonnes count from 1.
                                  DessinerCellule(int(k) + 1, b, ligne, etat, c, r);
                              });
}

bool TFicheImpListeBasesProf::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

// Paints one cell according to the Genre of the current line. Title cells and group bars reach
// beyond their own cell, so the columns and lines they cover must draw nothing.
void TFicheImpListeBasesProf::DessinerCellule(int k, TQRVCLBande& b, int32_t, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
    if (etat.LigneTitre || !etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpListeBasesProf& l = lignes_.Courante();
    const std::string genre = l.Genre.Texte();
    // Lines without a Genre are the page fillers and the lines under the titles. Painting them
    // would cover the lower part of the tall title cells.
    if (genre.empty()) return;
    const int colonne = colonnes_[size_t(k - 1)];
    const int n = int(colonnes_.size());
    // Finds the first and last positions, from 1, of the columns accepted by garder, or 0 and 0 if
    // there are none. By teacher outside last operation mode, generation gives 2 to 8 and
    // importation 10 to 15, with the number column at 9.
    const auto rang = [&](auto garder) {
        int premier = 0, dernier = 0;
        for (int i = 1; i <= n; ++i)
            if (garder(colonnes_[size_t(i - 1)])) {
                if (!premier) premier = i;
                dernier = i;
            }
        return std::pair<int, int>(premier, dernier);
    };
    const auto hauteur = [&](TRect& r, int lignes) { r.Bottom = r.Top + rect.Height() * lignes; };
    if (genre == "TITRECOL1") {
        TRect r = rect;
        if (colonne == kImpProfesseur || (colonne == kImpNumero)) {
            hauteur(r, 4);
            b.DessinerCellule(c, r, colonne == kImpProfesseur ? l.Professeur.Texte() : l.NumeroGeneration.Texte(), DT_CENTER | DT_VCENTER,
                              kQuatreBordsBasesProf, clSilver, fsBold, clBlack, true);
        } else if (colonne == kImpDateGeneration || colonne == kImpDateImportation) {
            // The date column opens its block, so it paints the block title across the whole
            // block, two lines high. The other columns of the block draw nothing on this line.
            const bool gen = colonne == kImpDateGeneration;
            const auto [premier, dernier] = rang(gen ? GenerationImpBasesProf : ImportationImpBasesProf);
            b.CalculerPositionColonnes(r, premier, dernier);
            hauteur(r, 2);
            b.DessinerCellule(c, r, gen ? l.DateGeneration.Texte() : l.DateImportation.Texte(), DT_CENTER | DT_VCENTER,
                              kQuatreBordsBasesProf, clSilver, fsBold, clBlack, true);
        }
        return;
    }
    std::string texte;
    switch (colonne) {
    case kImpProfesseur: texte = l.Professeur.Texte(); break;
    case kImpDateGeneration: texte = l.DateGeneration.Texte(); break;
    case kImpNumeroGeneration:
    // Both number columns read the same field, since a layout has one or the other but never both.
    case kImpNumero: texte = l.NumeroGeneration.Texte(); break;
    case kImpVecteur: texte = l.Vecteur.Texte(); break;
    case kImpGenerateur: texte = l.Generateur.Texte(); break;
    case kImpNotesGeneration: texte = l.NotesGeneration.Texte(); break;
    case kImpDevoirsGeneration: texte = l.DevoirsGeneration.Texte(); break;
    case kImpAppGeneration: texte = l.AppreciationsGeneration.Texte(); break;
    case kImpOrienGeneration: texte = l.OrientationsGeneration.Texte(); break;
    case kImpDateImportation: texte = l.DateImportation.Texte(); break;
    case kImpNumeroImportation: texte = l.NumeroImportation.Texte(); break;
    case kImpImportateur: texte = l.Importateur.Texte(); break;
    case kImpNotesImportation: texte = l.NotesImportation.Texte(); break;
    case kImpDevoirsImportation: texte = l.DevoirsImportation.Texte(); break;
    case kImpAppImportation: texte = l.AppreciationsImportation.Texte(); break;
    default: texte = l.OrientationsImportation.Texte(); break;
    }
    if (genre == "TITRECOL2") {
        // la colonne unique du numéro couvre déjà les quatre lignes de titres
        if (colonne == kImpNumero || colonne == kImpProfesseur) return;
        TRect r = rect;
        hauteur(r, 2);
        const bool abrege = colonne == kImpDevoirsGeneration || colonne == kImpAppGeneration || colonne == kImpOrienGeneration ||
                            colonne == kImpDevoirsImportation || colonne == kImpAppImportation || colonne == kImpOrienImportation;
        b.DefinirPoliceCellule(c, clBlack, fsBold);
        b.RemplirFondCellule(c, r, clSilver, false);
        b.EcrireTexteCellule(c, r, texte, DT_CENTER | DT_VCENTER, true, abrege ? "." : "");
        TQRVCLBande::TracerBordsCellule(c, r, kQuatreBordsBasesProf, clBlack);
        return;
    }
    if (genre == "PERE") {
        // une barre jaune sur toutes les colonnes, dessinée par la colonne qui porte le titre
        const int porteuse = Demande.ParProfesseur ? kImpProfesseur : kImpDateGeneration;
        if (colonne != porteuse) return;
        TRect r = rect;
        b.CalculerPositionColonnes(r, 1, n);
        b.DessinerCellule(c, r, texte, DT_LEFT | DT_TOP, kQuatreBordsBasesProf, clYellow, fsBold, clBlack, true);
        return;
    }
    const bool nombre = colonne == kImpNotesGeneration || colonne == kImpDevoirsGeneration || colonne == kImpAppGeneration ||
                        colonne == kImpOrienGeneration || colonne == kImpNotesImportation || colonne == kImpDevoirsImportation ||
                        colonne == kImpAppImportation || colonne == kImpOrienImportation;
    const bool numero = colonne == kImpNumero || colonne == kImpNumeroGeneration || colonne == kImpNumeroImportation;
    // Counts are aligned to the right, base numbers are centred, and the rest starts at the left.
    const uint16_t format = nombre ? uint16_t(DT_RIGHT | DT_TOP) : numero ? uint16_t(DT_CENTER | DT_TOP) : uint16_t(DT_LEFT | DT_TOP);
    b.DessinerCellule(c, rect, texte, format, kQuatreBordsBasesProf, clWhite, 0, clBlack, true);
}

bool LancerImpListeBasesProf(bool requeteSeule) {
    if (requeteSeule) return true;
    // The screen state is passed on as a copy owned by the form, selection included.
    return OuvrirFicheImpression<TFicheImpListeBasesProf>(EtatBasesProfesseursMontre());
}

void InitialiserImpListeBasesProf() { InscrireImpressionEcran(kCleImpListeBasesProf, LancerImpListeBasesProf); }

void FinaliserImpListeBasesProf() {
    // An open form is closed first, while its key is still registered.
    if (OuverteEcnImpListeBasesProf) OuverteEcnImpListeBasesProf->Close();
    DesinscrireImpressionEcran(kCleImpListeBasesProf);
}

} // namespace tvl
