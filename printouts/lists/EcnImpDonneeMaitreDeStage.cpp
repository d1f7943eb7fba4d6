/*
 * Prints the list of maîtres de stage as framed blocks, one per maître, with that maître's
 * stagiaires one to a line when their column is printed. The window works from the list state it
 * received at construction. A print pass calls Remplir, which chooses the maîtres, lays out each
 * block against the page height and fills lignes_ and stagiaires_; the report then reads the lines
 * back and draws them cell by cell through the closures set by QRVCLReport1DefinirColonne. Lines
 * hold only record numbers and ranks, so drawing goes back to the table and to stagiaires_, which
 * must still match the lines. Code that moves a table's current record first holds a
 * TPositionSauvee on it.
 */
#include "printouts/lists/EcnImpDonneeMaitreDeStage.h"

#include <QColor>
#include <QComboBox>
#include <QImage>
#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include "controls/EtatFenetre.h"
#include "controls/VclDessin.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/LignesMaitresDeStage.h"
#include "objectdb/Traduction.h"
#include "platform/windows/Collation.h"
#include "print/engine/VclQrBande.h"
#include "print/engine/VclQrListeParametrable.h"
#include "print/panel/ColonnesImpressionListe.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

using namespace vcl;

namespace {

// One key serves both the saved panel options and the registration of the print command, so
// loading, saving, registering and unregistering must all keep using it.
constexpr const char* kOptionsEcnImpDonneeMaitreDeStage = "impDonneeMaitreDeStage";
constexpr uint8_t kGenreImpressionMaitres = 17;
// These codes are indexes into kColonnesImpMaitres: a name inserted or moved in that array shifts
// them, and the wrong column would then be masked or ticked.
constexpr int kCodeDestinataire = 5, kCodeLogin = 15, kCodeMotDePasse = 16, kCodeStagiaire = 17;
constexpr const char* kColonneStagiaire = "ColMaitreDeStageStagiaire";
// Les colonnes du genre 17 par code ; celles des élèves (18 à 21) n'impriment rien ici.
constexpr const char* kColonnesImpMaitres[] = {
    "ColMaitreDeStageBidon",         "ColMaitreDeStageCiv",          "ColMaitreDeStageNom",
    "ColMaitreDeStagePrenom",        "ColMaitreDeStageEMail",        "ColMaitreDeStageDestEMail",
    "ColMaitreDeStageTelFixe",       "ColMaitreDeStageTelPort",      "ColMaitreDeStageRaisonEntrep",
    "ColMaitreDeStageAdres1Entrep",  "ColMaitreDeStageAdres2Entrep", "ColMaitreDeStageAdres3Entrep",
    "ColMaitreDeStageAdres4Entrep",  "ColMaitreDeStageCPostalEntrep", "ColMaitreDeStageVilleEntrep",
    "ColMaitreDeStageLoginInternet", "ColMaitreDeStageMotDePasse",   kColonneStagiaire,
};
// The position in the array is the code. A column outside it gives -1, which DessinerCellule turns
// into an empty cell.
int CodeColonneMaitre(const std::string& nom) {
    for (int i = 0; i < int(std::size(kColonnesImpMaitres)); ++i)
        if (nom == kColonnesImpMaitres[i]) return i;
    return -1;
}

// The last window built, or null. FinaliserImpDonneeMaitreDeStage uses it to close a window still
// open.
TFicheImpDonneeMaitreDeStage* OuverteEcnImpDonneeMaitreDeStage = nullptr;

TTableStockage* TableMaitres() { return UniteMaitresDeStage().Table(); }

// Les maîtres à imprimer : les lignes choisies de la liste dans son ordre, ses lignes, ou tous.
std::vector<uint32_t> MaitresAImprimer(TRessourceImpression ressource, const ListeMaitresDeStageMontree& liste) {
    switch (ressource) {
    case TRessourceImpression::Selection: {
        std::vector<uint32_t> v;
        // Sorted on a copy because the selection may not follow the order of the list. Row numbers
        // start at 1: a selection {5, 2} gives Maitres[1] then Maitres[4], and a row outside the
        // list is dropped.
        std::vector<int32_t> lignes = liste.Liste.Selection;
        std::sort(lignes.begin(), lignes.end());
        for (const int32_t r : lignes)
            if (r >= 1 && size_t(r) <= liste.Maitres.size()) v.push_back(liste.Maitres[size_t(r) - 1]);
        return v;
    }
    case TRessourceImpression::Extraction: return liste.Maitres;
    case TRessourceImpression::Tout: return MaitresDeStageATousImprimer(liste);
    }
    return {};
}

// La coche des destinataires des courriels, dessinée petite et étirée au carré de la cellule.
const QImage& CocheDestinataire() {
    // Drawn at the first call and then shared by every ticked cell.
    static const QImage image = DessinerImageCoche(QColor(0, 150, 0), 16);
    return image;
}

} // namespace

DispositionBloc DisposerBlocMaitreDeStage(uint32_t faites, uint32_t lignes, uint32_t parPage) {
    DispositionBloc d;
    if (lignes == 0) return d;
    // un bloc plus long qu'une page n'attend pas la suivante : il est coupé de toute façon
    if (lignes <= parPage && PageNeuveAvantBloc(faites, lignes, parPage)) d.Blanches = parPage - faites % parPage;
    // c is the zero-based position of the line in the document, blanks included, so c % parPage is
    // its place on the page. With 48 lines done, a block of 5 sent to a new page of 50 gets 2
    // blanks and starts at c = 50.
    uint32_t c = faites + d.Blanches;
    for (uint32_t i = 1; i <= lignes; ++i, ++c) {
        DispositionBloc::Ligne l;
        l.Debut = i == 1 || (parPage != 0 && c % parPage == 0);
        // les cadres couvrent le reste du bloc, sans passer le bas de la page
        if (l.Debut) l.Etendue = parPage != 0 ? std::min(lignes - i + 1, parPage - c % parPage) : lignes - i + 1;
        d.Lignes.push_back(l);
    }
    return d;
}

// Works on the current record of the maîtres table, so the caller must have moved there first, as
// Remplir does. The position in the élèves table is restored on return. Names that compare equal
// keep the order in which they were browsed.
std::vector<std::string> StagiairesMaitreDeStageCourant() {
    std::vector<std::string> noms;
    if (!UniteEleves().Table()) return noms;
    TPositionSauvee garde(UniteEleves().Table());
    MaitreDeStageParcourirEleves(
        [](void* d) {
            // The callback captures nothing, so the vector reaches it through the void pointer.
            std::string nom;
            LireNomPrenomEleveCourant(nom);
            static_cast<std::vector<std::string>*>(d)->push_back(nom);
            return false;
        },
        &noms);
    // l'ordre des listes du programme, accents et casse comme le français les range
    std::stable_sort(noms.begin(), noms.end(),
                     [](const std::string& a, const std::string& b) { return win::CompareIgnoreCase1252(a, b) < 0; });
    return noms;
}

// Gives the text of a column for the current maître. The recipients column gives nothing because
// it is drawn as a tick, and the stagiaires column because its names come from stagiaires_.
std::string TexteCelluleMaitreDeStage(int code) {
    if (code < 1 || code > kCodeMotDePasse || code == kCodeDestinataire) return {};
    std::string texte = TexteColonneMaitreDeStage(code);
    // un professeur connecté ne lit ni les identifiants ni les mots de passe
    if (ModeEnseignant() && code == kCodeLogin) texte.clear();
    // The mask has a fixed length, so it says nothing of the password's own; a maître without a
    // password keeps an empty cell.
    if (ModeEnseignant() && code == kCodeMotDePasse && !texte.empty()) texte = "*****";
    return texte;
}

// Three cases. All classes: the maîtres of the extracted classes plus those without a stagiaire.
// Last choice of the list: only those without a stagiaire. Otherwise: the maîtres of the chosen
// class, if there is one. A connected teacher never gets the first case, even with Choix at 0.
std::vector<uint32_t> MaitresDeStageATousImprimer(const ListeMaitresDeStageMontree& liste) {
    if (!liste.Construite || !TableMaitres()) return {};
    const bool toutes = liste.Choix == 0 && !ModeEnseignant();
    const bool aucune = liste.ChoixDernier;
    std::vector<uint32_t> classes;
    if (toutes) {
        if (UniteClasses().Table()) {
            TPositionSauvee garde(UniteClasses().Table());
            ClassesParcourirExtraites(
                [](void* d) {
                    static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteClasses().Table()));
                    return false;
                },
                &classes);
        }
    } else if (!aucune && liste.ChoixClasse) {
        classes.push_back(liste.Classe);
    }
    std::vector<uint32_t> maitres = MaitresDeStageDesClasses(classes);
    // A maître already found through a class is not added twice.
    if (toutes || aucune)
        for (uint32_t m : MaitresDeStageSansStagiaire())
            if (std::find(maitres.begin(), maitres.end(), m) == maitres.end()) maitres.push_back(m);
    // Sorting comes last so that the maîtres just appended take their place among the others.
    TrierMaitresDeStageCommeLaListe(maitres);
    return maitres;
}

TFicheImpDonneeMaitreDeStage::TFicheImpDonneeMaitreDeStage(QWidget* owner)
    : TFicheImpDonneeMaitreDeStage(LireListeMaitresDeStageMontree(), owner) {}

// Takes the list state as a value, so the window prints what the list showed when it was opened.
// Colonnes is built after the panel because it receives a reference to it.
TFicheImpDonneeMaitreDeStage::TFicheImpDonneeMaitreDeStage(ListeMaitresDeStageMontree demande, QWidget* owner)
    : TForm(owner), Demande(std::move(demande)) {
    setObjectName("FicheImpDonneeMaitreDeStage");
    QRVCLReport1.LignesFixes = 2;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true, .TailleMin = 2});
    QRVCLImprimante1->SetSelectionPortrait(false);
    QRVCLImprimante1->SetContenu_Affichage(true);
    Colonnes = std::make_unique<TColonnesImpressionListe>(this, *QRVCLImprimante1, kGenreImpressionMaitres);
    // la liste d'aperçu titrée comme celle de l'écran : centré, replié
    Colonnes->DessinerTitreApercu = [this](TCanvas& c, TRect& rect, const std::string& nom) {
        DessinerTexteCentreMultiligne(c, rect, Colonnes->TitreColonne(nom, c, rect.Width() - 8), true);
    };
    RelierFicheImpression(this);
    // Construction still completes when there is nothing to print; Erreur carries the message. The
    // test is on the full set, so an empty selection alone does not set it.
    if (MaitresDeStageATousImprimer(Demande).empty()) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteEcnImpDonneeMaitreDeStage = this;
}

TFicheImpDonneeMaitreDeStage::~TFicheImpDonneeMaitreDeStage() {
    // If a newer window has taken the pointer, it must stay.
    if (OuverteEcnImpDonneeMaitreDeStage == this) OuverteEcnImpDonneeMaitreDeStage = nullptr;
}

void TFicheImpDonneeMaitreDeStage::FormShow() {
    constexpr int kLargeur = 627, kHauteur = 551, kHauteurListe = 96;
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, kLargeur, kHauteur, TraduireCle("EcnImpDonneeMaitreStageTitreFenetre"));
    QRVCLImprimante1->setGeometry(0, 0, kLargeur, kHauteur - kHauteurListe);
    Colonnes->Liste->SetBounds(4, kHauteur - kHauteurListe, kLargeur - 8, kHauteurListe - 4);
    // Cleared before the options are loaded: it is true at Colonnes->Charger only if
    // QRVCLImprimante1InitialiserLesParametres ran in between. In that case the columns start from
    // those of the screen list; otherwise an empty vector is passed.
    premiereUtilisation_ = false;
    ChargerPanneauImpression(*QRVCLImprimante1, kOptionsEcnImpDonneeMaitreDeStage);
    QRVCLImprimante1->SetBandeauTitreAffichage(false);
    // Counted through the same function that Remplir uses, so rows outside the list are not
    // announced.
    const size_t selection = MaitresAImprimer(TRessourceImpression::Selection, Demande).size();
    QRVCLImprimante1->DefinirNombreSelection(int32_t(selection), true);
    QRVCLImprimante1->DefinirNombreExtraction(int32_t(Demande.Maitres.size()), true);
    QRVCLImprimante1->DefinirNombreTout(int32_t(MaitresDeStageATousImprimer(Demande).size()), true);
    Colonnes->ColonnesAuxTextes = true;
    Colonnes->Charger(premiereUtilisation_ ? Demande.Liste.Colonnes : std::vector<ColonneEcran>{});
}

void TFicheImpDonneeMaitreDeStage::FormClose() {
    SauverPanneauImpression(*QRVCLImprimante1, kOptionsEcnImpDonneeMaitreDeStage);
    Colonnes->Liberer();
}

void TFicheImpDonneeMaitreDeStage::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle("EcnImpDonneeMaitreStageTitrePage"));
    AppliquerDisponibiliteColonnes();
    premiereUtilisation_ = true;
}

void TFicheImpDonneeMaitreDeStage::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpDonneeMaitreDeStage::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnImpDonneeMaitreStageTitrePage");
    p.LignesFixes = 2;
    // The layout of the blocks depends on the number of lines per page, so the filling is handed
    // to the pass, which calls it with that number.
    p.Remplir = [this](uint32_t parPage) { Remplir(parPage); };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    // The names are dropped after the pass. A rank left in an old line then fails the size check
    // in DessinerCellule and draws nothing.
    stagiaires_.clear();
    return DernierPassage.Imprime;
}

// Fills lignes_ and stagiaires_ together. Names are gathered only if their column is printed;
// without it, each maître takes a single line.
void TFicheImpDonneeMaitreDeStage::Remplir(uint32_t parPage) {
    stagiaires_.clear();
    TTableStockage* maitres = TableMaitres();
    if (!maitres) return;
    TPositionSauvee garde(maitres);
    const std::vector<std::string> imprimees = Colonnes->ColonnesImprimees();
    const bool avecStagiaires = std::find(imprimees.begin(), imprimees.end(), kColonneStagiaire) != imprimees.end();
    for (const uint32_t m : MaitresAImprimer(RessourceCochee(*QRVCLImprimante1), Demande)) {
        // A maître whose record can't be reached is left out, with no line at all.
        if (!StockageAllerAuRecord(maitres, m)) continue;
        const std::vector<std::string> noms = avecStagiaires ? StagiairesMaitreDeStageCourant() : std::vector<std::string>{};
        const uint32_t premier = uint32_t(stagiaires_.size());
        stagiaires_.insert(stagiaires_.end(), noms.begin(), noms.end());
        // At least one line, so that a maître without stagiaires still prints. Nombre includes the
        // blanks already added, which keeps the page arithmetic right.
        const DispositionBloc bloc = DisposerBlocMaitreDeStage(lignes_.Nombre(), std::max<uint32_t>(1, uint32_t(noms.size())), parPage);
        for (uint32_t b = 0; b < bloc.Blanches; ++b) {
            // Maitre is not set on these lines; DessinerCellule draws neither text nor frame where
            // it is 0.
            lignes_.Nouvelle();
            lignes_.Ajouter();
        }
        for (size_t i = 0; i < bloc.Lignes.size(); ++i) {
            LigneImpMaitreDeStage& l = lignes_.Nouvelle();
            l.Maitre = m;
            // A rank starting at 1 in stagiaires_, with 0 for none. If 3 names were already
            // stored, this maître's first one gets 4 and is read back at index 3.
            l.Stagiaire = noms.empty() ? 0 : premier + uint32_t(i) + 1;
            l.DebutBloc = bloc.Lignes[i].Debut;
            l.Etendue = bloc.Lignes[i].Etendue;
            lignes_.Ajouter();
        }
    }
}

void TFicheImpDonneeMaitreDeStage::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    // Before the first page the columns are only released.
    if (QRVCLReport1.PageEnCours == 0) return;
    bool premiere = true;
    Colonnes->DefinirColonnes(*bande, [this, &premiere](const std::string& nom) -> TDessinCelluleBande {
        const int code = CodeColonneMaitre(nom);
        // True for the first column only, which draws the filter for the whole width. The outer
        // closure holds premiere by reference, while the drawing closure copies its values because
        // it runs after this method has returned.
        const bool filtre = std::exchange(premiere, false);
        return [this, code, nom, filtre](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& canvas, TRect& rect) {
            if (etat.LigneTitre && ligne == 0) {
                if (filtre) DessinerFiltre(b, canvas, rect);
                return;
            }
            if (etat.LigneTitre) {
                // le titre long du catalogue, raccourci à la cellule
                const std::string titre = Colonnes->TitreColonne(nom, canvas, std::numeric_limits<int32_t>::max());
                Colonnes->DessinerTitre(b, canvas, rect, nom, titre);
                return;
            }
            DessinerCellule(code, b, ligne, etat, canvas, rect);
        };
    });
}

bool TFicheImpDonneeMaitreDeStage::QRVCLReport1Lire(uint32_t ligne) {
    lignes_.Lire(ligne);
    return false;
}

void TFicheImpDonneeMaitreDeStage::DessinerFiltre(TQRVCLBande& b, TCanvas& c, const TRect& rect) {
    const std::string& filtre = Demande.TexteChoix;
    // sur toute la largeur, remontée d'une demi-ligne vers l'en-tête
    TRect r = rect;
    // Widened from the first column to the last, since the rectangle received is that of one cell.
    b.CalculerPositionColonnes(r, 1, b.NombreColonnes);
    const int demi = r.Height() / 2;
    r.Top -= demi;
    r.Bottom -= demi;
    b.DefinirPoliceCellule(c, clBlack, fsBold);
    b.EcrireTexteCellule(c, r, TraduireCle("TvlConstClasses") + " : " + filtre, DT_LEFT | DT_TOP, false, "");
}

// Draws one cell of a data line. The maître's own data and the frame appear only on a line that
// starts a block; the other lines write just their stagiaire. After a page break the new start
// line therefore repeats the maître's data.
void TFicheImpDonneeMaitreDeStage::DessinerCellule(int code, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c,
                                                   TRect& rect) {
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpMaitreDeStage l = lignes_.Courante();
    if (l.Maitre == 0 || code < 0) return;
    TTableStockage* maitres = TableMaitres();
    if (!maitres) return;
    TPositionSauvee garde(maitres);
    if (!StockageAllerAuRecord(maitres, l.Maitre)) return;
    // le cadre d'un début de bloc couvre les lignes du bloc sur cette page
    TRect cadre = rect;
    if (l.DebutBloc) {
        b.CalculerPositionLignes(cadre, ligne, ligne + int32_t(std::max<uint32_t>(1, l.Etendue)) - 1);
        b.RemplirFondCellule(c, cadre, clWhite, false);
    }
    b.DefinirPoliceCellule(c, clBlack, 0);
    if (code == kCodeStagiaire) {
        if (l.Stagiaire >= 1 && l.Stagiaire <= stagiaires_.size())
            b.EcrireTexteCellule(c, rect, stagiaires_[l.Stagiaire - 1], DT_LEFT | DT_VCENTER, true, ".");
    } else if (l.DebutBloc && code == kCodeDestinataire) {
        const MaitreDeStage& m = MaitreDeStageCourant();
        // The tick needs both an address and the recipient flag.
        if (m.Email.Longueur != 0 && m.DestinataireEmail) {
            if (!QRVCLReport1.Couleur) {
                b.EcrireTexteCellule(c, rect, "V", DT_CENTER | DT_VCENTER, false, "");
            } else {
                // The tick keeps its proportions in a centred square: a cell 60 wide and 20 high
                // gives a side of 20, placed 20 from the left edge.
                const int cote = std::min(rect.Height(), rect.Width());
                const int gauche = rect.Left + (rect.Width() - cote) / 2, haut = rect.Top + (rect.Height() - cote) / 2;
                c.StretchDraw(TRect{gauche, haut, gauche + cote, haut + cote}, CocheDestinataire());
            }
        }
    } else if (l.DebutBloc && code >= 1 && code <= kCodeMotDePasse) {
        b.EcrireTexteCellule(c, rect, TexteCelluleMaitreDeStage(code), DT_LEFT | DT_VCENTER, true, ".");
    }
    // Traced last, so that neither the fill nor the text covers the border.
    if (l.DebutBloc) TQRVCLBande::TracerBordsCellule(c, cadre, 15, clBlack);
}

// With requeteSeule it answers true without opening a window or checking that there is something
// to print.
bool LancerImpDonneeMaitreDeStage(bool requeteSeule) {
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpDonneeMaitreDeStage>(LireListeMaitresDeStageMontree());
}

void InitialiserImpDonneeMaitreDeStage() { InscrireImpressionEcran(kOptionsEcnImpDonneeMaitreDeStage, LancerImpDonneeMaitreDeStage); }

void FinaliserImpDonneeMaitreDeStage() {
    // An open window is closed before the command is unregistered.
    if (OuverteEcnImpDonneeMaitreDeStage) OuverteEcnImpDonneeMaitreDeStage->Close();
    DesinscrireImpressionEcran(kOptionsEcnImpDonneeMaitreDeStage);
}

} // namespace tvl
