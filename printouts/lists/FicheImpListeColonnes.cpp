/*
 * Runs a list's print form on settings given at construction, with the list's own lines and cells
 * left to virtual methods. FormShow opens the panel, loads the saved settings, then shows the
 * counts and the columns; FormClose saves the panel and frees the column list. Imprimer hands the
 * derived class's document and a Remplir callback to the print pass, and
 * QRVCLReport1DefinirColonne binds each chosen column to DessinerCellule through a numeric code.
 * The pointer behind reglages_.Ouverte is shared with the module, which closes a form still open
 * when it ends.
 */
#include "printouts/lists/FicheImpListeColonnes.h"

#include <QRadioButton>
#include <algorithm>

#include "dialogs/ColonnesListes.h"
#include "objectdb/Traduction.h"
#include "print/engine/VclQrBande.h"
#include "print/engine/VclQrListeParametrable.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "printouts/lists/LignesEcranImpression.h"

namespace tvl {

using namespace vcl;

// The panel needs the report and the column list needs the panel, so they are built in that order.
// The pure virtual methods can't be called from here, since the derived part doesn't exist yet.
TFicheImpListe::TFicheImpListe(QWidget* owner, const ReglagesImpListe& reglages) : TForm(owner), reglages_(reglages) {
    setObjectName(reglages_.Nom);
    QRVCLReport1.LignesFixes = reglages_.LignesFixes;
    QRVCLReport1.CoeffHauteurLigne = 1.2;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true});
    Colonnes = std::make_unique<TColonnesImpressionListe>(this, *QRVCLImprimante1, reglages_.Genre);
    RelierFicheImpression(this);
    if (reglages_.Ouverte) *reglages_.Ouverte = this;
}

TFicheImpListe::~TFicheImpListe() {
    // The comparison keeps a form that is going away from clearing the pointer once another form
    // has taken its place.
    if (reglages_.Ouverte && *reglages_.Ouverte == this) *reglages_.Ouverte = nullptr;
}

void TFicheImpListe::FormShow() {
    constexpr int kHauteurListe = 96;
    const int largeur = reglages_.Largeur, hauteur = reglages_.Hauteur;
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, largeur, hauteur, TraduireCle(reglages_.CleTitreFenetre));
    // la liste paramétrable sous le panneau
    QRVCLImprimante1->setGeometry(0, 0, largeur, hauteur - kHauteurListe);
    Colonnes->Liste->SetBounds(4, hauteur - kHauteurListe, largeur - 8, kHauteurListe - 4);
    // Must come before the load: QRVCLImprimante1InitialiserLesParametres sets the flag to true,
    // and clearing it afterwards would lose that first-use mark.
    premiereUtilisation_ = false;
    ChargerPanneauImpression(*QRVCLImprimante1, reglages_.Options);
    MontrerRessources();
    // à la première utilisation, les colonnes que la liste montre ; ensuite le choix de l'utilisateur
    Colonnes->ColonnesAuxTextes = true;
    Colonnes->Charger(premiereUtilisation_ ? ColonnesEcran() : std::vector<ColonneEcran>{});
}

void TFicheImpListe::FormClose() {
    SauverPanneauImpression(*QRVCLImprimante1, reglages_.Options);
    Colonnes->Liberer();
}

void TFicheImpListe::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle(reglages_.CleEntete));
    // les colonnes que la liste montre ne s'offrent que si les droits le permettent
    AppliquerDisponibiliteColonnes();
    premiereUtilisation_ = true;
}

void TFicheImpListe::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpListe::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle(reglages_.CleTitreDocument);
    p.LignesFixes = reglages_.LignesFixes;
    if (reglages_.CleEspaceInsuffisant) p.CleEspaceInsuffisant = reglages_.CleEspaceInsuffisant;
    p.Remplir = [this](uint32_t) { Remplir(); };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, Document(), p);
    return DernierPassage.Imprime;
}

// Keeps the low seven bits, so the code lies between 0 and 127: 5 stays 5, 130 would become 2. An
// unknown name gives 0, the same code as the first column.
int TFicheImpListe::CodeColonne(const std::string& nom) const { return CodeColonneGenre(reglages_.Genre, nom) & 0x7F; }

void TFicheImpListe::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    // With no page under way the band is left with no columns.
    if (QRVCLReport1.PageEnCours == 0) return;
    Colonnes->DefinirColonnes(*bande, [this](const std::string& nom) -> TDessinCelluleBande {
        // The code is looked up once per column definition and captured by value, so drawing a
        // cell needs no search by name.
        const int code = CodeColonne(nom);
        return [this, code](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& canvas, TRect& rect) {
            DessinerCellule(code, b, ligne, etat, canvas, rect);
        };
    });
}

void TFicheImpListe::AlignerToutADroite() {
    if (QRadioButton* tout = QRVCLImprimante1->RadioTout; tout && tout->parentWidget()) {
        // The wider of the current and the wanted width is kept: in a frame of 300, a button of 80
        // that wants 95 goes to x = 300 - 95 - 10 = 195.
        const int largeur = std::max(tout->width(), tout->sizeHint().width());
        tout->setGeometry(tout->parentWidget()->width() - largeur - 10, tout->y(), largeur, tout->height());
    }
}

void FermerFicheImpListe(TFicheImpListe* ouverte, const char* options) {
    if (ouverte) ouverte->Close();
    DesinscrireImpressionEcran(options);
}

} // namespace tvl
