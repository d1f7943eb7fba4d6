#include "printouts/lists/EcnImpListeEleve.h"

#include <QColor>
#include <QImage>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "controls/EtatFenetre.h"
#include "controls/VclListeTriee.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/ElementsDialogue.h"
#include "objectdb/Traduction.h"
#include "people/pupils/ColonnesEleve.h"
#include "people/pupils/EcnEleve.h"
#include "print/engine/VclQrBande.h"
#include "print/engine/VclQrListeParametrable.h"
#include "print/panel/ColonnesImpressionListe.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kOptionsEcnImpListeEleve = "impListeEleve";
constexpr uint8_t kGenreEcranEleves = 8, kGenreImpressionEleves = 9;
constexpr int kColonneNom = 3, kColonneAFPS = 96;

TFicheImpListeEleve* OuverteEcnImpListeEleve = nullptr;

TVyxSortedStringList* ListeEcranEleves() {
    TFicheListeEleves* f = FicheListeEleves();
    return f ? f->ListeEleves : nullptr;
}

// Les colonnes que la liste des élèves montre, dans son ordre, à leurs largeurs.
std::vector<ColonneEcran> ColonnesEcranEleves() {
    std::vector<ColonneEcran> v;
    TVyxSortedStringList* l = ListeEcranEleves();
    if (!l) return v;
    for (int p = 1; p <= l->Liste->ColCount(); ++p) {
        const std::string nom = l->LireNomColonneAffichee(p);
        if (!nom.empty()) v.push_back({nom, l->LireLargeurColonne(l->LireNumeroColonneAffichee(p))});
    }
    return v;
}

// La coche des titulaires du brevet de secourisme : dessinée petite, étirée à la cellule, pour que
// son trait garde l'épaisseur de celle des écrans.
const QImage& CocheVerteEcnImpListeEleve() {
    static const QImage image = DessinerImageCoche(QColor(0, 150, 0), 16);
    return image;
}

} // namespace

SourceRessourcesEcran SourceListeEleves() {
    SourceRessourcesEcran s;
    s.Table = listeeleves::TableTriEleves;
    s.IndexLignes = kIndexTriElevesLignes;
    s.Enregistrement = [](TTableStockage* t) { return EnregistrementCourant<LigneTriEleve>(t).Eleve; };
    s.LignesSelectionnees = [] {
        std::vector<int32_t> v;
        if (TVyxSortedStringList* l = ListeEcranEleves())
            for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i) v.push_back(l->LigneSelectionnee(i));
        std::sort(v.begin(), v.end());
        return v;
    };
    // l'extraction de l'écran : la liste des données montre aussi les historiques, qui n'en sont pas
    s.Extrait = [](uint32_t eleve) {
        const auto e = LireEnregistrement<Eleve>(eleve);
        return e && e->Extrait && !e->Historique;
    };
    s.ConstruireTout = [](TTableStockage*& table) {
        CreerTableTriEleves(table);
        TTableStockage* eleves = UniteEleves().Table();
        if (!eleves) return;
        TPositionSauvee garde(eleves);
        const uint32_t n = StockageNombreRecords(eleves);
        for (uint32_t p = 1; p <= n; ++p)
            if (StockageAllerALaPosition(eleves, 1, p) && !EleveCourant().Historique) AjouterEleveCourantAuTri(table);
        // trié comme l'écran trie sa propre table
        CalculerClesTriEleves(table);
    };
    s.LibererTout = [](TTableStockage*& table) { LibererTableTriEleves(table); };
    s.CompterTout = [] { return uint32_t(std::max(0, ElevesCompterNonHistoriques())); };
    return s;
}

TFicheImpListeEleve::TFicheImpListeEleve(QWidget* owner) : TForm(owner) {
    setObjectName("FicheImpListeEleve");
    QRVCLReport1.LignesFixes = 1;
    QRVCLReport1.CoeffHauteurLigne = 1.2;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true});
    Colonnes = std::make_unique<TColonnesImpressionListe>(this, *QRVCLImprimante1, kGenreImpressionEleves);
    RelierFicheImpression(this);
    // rien à imprimer quand la base n'a que des élèves historiques
    if (SelectionRessources.Genre == kVueRessourceEleves && ElevesCompterNonHistoriques() <= 0)
        Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteEcnImpListeEleve = this;
}

TFicheImpListeEleve::~TFicheImpListeEleve() {
    if (OuverteEcnImpListeEleve == this) OuverteEcnImpListeEleve = nullptr;
}

void TFicheImpListeEleve::FormShow() {
    constexpr int kLargeur = 628, kHauteur = 545, kHauteurListe = 96;
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, kLargeur, kHauteur, TraduireCle("EcnImpListeEleveTitreFenetre"));
    // la liste paramétrable sous le panneau
    QRVCLImprimante1->setGeometry(0, 0, kLargeur, kHauteur - kHauteurListe);
    Colonnes->Liste->SetBounds(4, kHauteur - kHauteurListe, kLargeur - 8, kHauteurListe - 4);
    premiereUtilisation_ = false;
    ChargerPanneauImpression(*QRVCLImprimante1, kOptionsEcnImpListeEleve);
    QRVCLImprimante1->SetA_Titre(TraduireCle("EcnImpListeEleveListeDesEleves"));
    DefinirNombresRessources(*QRVCLImprimante1, SourceListeEleves());
    // "Tout" et son nombre lisibles en entier, à droite du cadre
    if (QRadioButton* tout = QRVCLImprimante1->RadioTout; tout && tout->parentWidget()) {
        const int largeur = std::max(tout->width(), tout->sizeHint().width());
        tout->setGeometry(tout->parentWidget()->width() - largeur - 10, tout->y(), largeur, tout->height());
    }
    // à la première utilisation, les colonnes que la liste montre ; ensuite le choix de l'utilisateur
    Colonnes->Charger(premiereUtilisation_ ? ColonnesEcranEleves() : std::vector<ColonneEcran>{});
}

void TFicheImpListeEleve::FormClose() {
    SauverPanneauImpression(*QRVCLImprimante1, kOptionsEcnImpListeEleve);
    Colonnes->Liberer();
}

void TFicheImpListeEleve::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle("EcnImpListeEleveListeDesEleves"));
    AppliquerDisponibiliteColonnes();
    premiereUtilisation_ = true;
}

void TFicheImpListeEleve::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpListeEleve::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnImpListeEleveTitreDocument");
    p.Remplir = [this](uint32_t) { Remplir(); };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

void TFicheImpListeEleve::Remplir() {
    for (const uint32_t eleve : RessourcesAImprimer(SourceListeEleves(), RessourceCochee(*QRVCLImprimante1))) {
        lignes_.Nouvelle().NumeroEnregistrement = eleve;
        lignes_.Ajouter();
    }
}

void TFicheImpListeEleve::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    if (QRVCLReport1.PageEnCours == 0) return;
    Colonnes->DefinirColonnes(*bande, [this](const std::string& nom) -> TDessinCelluleBande {
        const int code = NumeroColonneEleve(nom) & 0x7F;
        return [this, code](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& canvas, TRect& rect) {
            DessinerCellule(code, b, ligne, etat, canvas, rect);
        };
    });
}

bool TFicheImpListeEleve::QRVCLReport1Lire(uint32_t ligne) {
    lignes_.Lire(ligne);
    return false;
}

void TFicheImpListeEleve::DessinerCellule(int code, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c,
                                          TRect& rect) {
    if (etat.LigneTitre) {
        if (ligne == 0) Colonnes->DessinerTitre(b, c, rect, NomColonneEleve(code));
        return;
    }
    if (!etat.LigneLue || !lignes_.Existe()) return;
    TTableStockage* eleves = UniteEleves().Table();
    if (!eleves) return;
    TPositionSauvee garde(eleves);
    if (!StockageAllerAuRecord(eleves, lignes_.Courante().NumeroEnregistrement)) return;
    const Eleve& e = EleveCourant();
    TColor encre = clBlack;
    // un élève historique en bleu, un élève sorti en rouge ; le noir et blanc les imprime en noir
    if (code == kColonneNom) encre = e.Historique ? clBlue : e.DateSortie > 0 ? clRed : clBlack;
    if (code == kColonneAFPS) {
        b.DessinerCellule(c, rect, "", DT_CENTER | DT_VCENTER, 15, clWhite, 0, clBlack, false);
        if (!EleveEstTitulaireAFPS()) return;
        if (!QRVCLReport1.Couleur) {
            b.DessinerCellule(c, rect, "V", DT_CENTER | DT_VCENTER, 15, clWhite, 0, clBlack, false);
            return;
        }
        // son bord gauche au centre de la cellule moins une demi-hauteur, centrée en hauteur
        const int cote = rect.Height() * 3 / 4, gauche = rect.Left + rect.Width() / 2 - rect.Height() / 2;
        const int haut = rect.Top + (rect.Height() - cote) / 2;
        c.StretchDraw(TRect{gauche, haut, gauche + cote, haut + cote}, CocheVerteEcnImpListeEleve());
        return;
    }
    std::string texte;
    TexteColonneEleve(code, texte);
    b.DessinerCellule(c, rect, texte, DT_LEFT | DT_VCENTER, 15, clWhite, 0, encre, true);
}

bool LancerImpListeEleve(bool requeteSeule) {
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpListeEleve>(TraduireCle("TvlRepImpressionImpressionImpossible"));
}

void InitialiserImpListeEleve() { InscrireImpressionEcran(kOptionsEcnImpListeEleve, LancerImpListeEleve); }

void FinaliserImpListeEleve() {
    if (OuverteEcnImpListeEleve) OuverteEcnImpListeEleve->Close();
    DesinscrireImpressionEcran(kOptionsEcnImpListeEleve);
}

} // namespace tvl
