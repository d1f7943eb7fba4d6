/*
 * Prints teaching services with their pupils' averages and appreciations, in two passes. The build
 * pass walks the chosen services, computes each one's rows in a context private to the form and
 * writes one stored record per printed row, blank fillers included, so that a page is always the
 * same number of records. The report pass then reads the records back by row number, declares the
 * columns anew for each page and paints from the current record. The row counter and the page
 * height fixed at the start of a run tie the two together, so the layout must be computed before a
 * row is built. Text is wrapped for counting at the same column width and font it is painted with,
 * so both computations must change together.
 */
#include "marks/impressions/EcnImpBulletinClient.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cstring>
#include <functional>

#include "basefile/EnteteBase.h"
#include "controls/EtatFenetre.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "foundation/ComparateursCles.h"
#include "marks/bulletins/EcnAffBulletinClient.h"
#include "marks/bulletins/EcnAffSaisieBulletin.h"
#include "marks/impressions/ParcoursServicesImpression.h"
#include "marks/saisie/EcnLstService.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/StdCtrls.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/Jauge.h"
#include "print/dialogs/PatienterImpression.h"
#include "print/engine/VclQrBande.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/notes/ListeServices.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlService.h"

namespace tvl {

namespace bc = bulletinclient;

// Fills a fixed-size text field of a line record. The text is cut by CouperAppreciation with N as
// its limit, then the byte count is bounded by the buffer itself, so the copy can't run past
// Octets. The buffer is zeroed first, which leaves no tail of a longer earlier text in the stored
// record.
template <size_t N>
void TexteLigneClient<N>::Affecter(const std::string& texte) {
    const std::string t = bc::CouperAppreciation(texte, int32_t(N));
    Longueur = uint16_t(std::min(t.size(), sizeof Octets));
    std::memset(Octets, 0, sizeof Octets);
    std::memcpy(Octets, t.data(), Longueur);
}

namespace {

using namespace vcl;

constexpr const char* kOptionsEcnImpBulletinClient = "impAppreciationBulletins";
constexpr const char* kOptionAppreciationGenerale = "ImpAppreciationGenerale";
constexpr uint8_t kBordsTous = bcGauche | bcBas | bcDroite | bcHaut;
constexpr uint16_t kGauche = DT_VCENTER;               // 4
constexpr uint16_t kCentre = DT_CENTER | DT_VCENTER;   // 5
constexpr uint16_t kDroite = DT_RIGHT | DT_VCENTER;    // 6
constexpr uint16_t kEnveloppe = DT_WORDBREAK;          // 16

// The last print form created, null when there is none. FinaliserImpBulletinClient uses it to
// close a form still open.
TFicheImpBulletinClient* OuverteEcnImpBulletinClient = nullptr;

std::string T_EcnImpBulletinClient(const char* cle) { return TraduireCle(cle); }

// The columns after the pupil's, in their order, with the bit that declares each.
enum ColonneClient { ccClasse, ccDevoirs, ccEvolution, ccRappel1, ccRappel2, ccMoyenne, ccAnnuelle, ccAppA, ccAppB, ccAppC };
struct DefColonne {
    ColonneClient Genre;
    uint16_t Bit;
};
// The table's order is the order of the narrow columns on the page, and each entry present takes
// the same width. An entry added here is counted by NombrePetites and declared by
// QRVCLReport1DefinirColonne, but TexteColonne needs a case for it too, or its cells stay empty.
constexpr DefColonne kPetitesColonnes[] = {{ccClasse, kColBcClasse},     {ccDevoirs, kColBcNombreNotes},
                                           {ccEvolution, kColBcEvolution}, {ccRappel1, kColBcRappel1},
                                           {ccRappel2, kColBcRappel2},     {ccMoyenne, kColBcMoyenne},
                                           {ccAnnuelle, kColBcAnnuelle}};
// The bits of the second and third appreciation columns are the two just above the first one's, so
// kColBcAppreciationA can't move without leaving those two free.
constexpr DefColonne kColonnesAppreciationEcnImpBulletinClient[] = {{ccAppA, kColBcAppreciationA},
                                                {ccAppB, uint16_t(kColBcAppreciationA << 1)},
                                                {ccAppC, uint16_t(kColBcAppreciationA << 2)}};

int NombrePetites(uint16_t c) {
    int k = 0;
    for (const DefColonne& d : kPetitesColonnes) k += (c & d.Bit) != 0;
    return k;
}
int NombreAppreciations(uint16_t c) {
    int k = 0;
    for (const DefColonne& d : kColonnesAppreciationEcnImpBulletinClient) k += (c & d.Bit) != 0;
    return k;
}

// Serves the column titles as well as the pupils' values: the titles record keeps each heading in
// the field where a pupil's record keeps the value, so one paint routine per column does for both.
std::string TexteColonne(const LigneImpressionClient& l, ColonneClient c) {
    switch (c) {
    case ccClasse: return l.Classe.Texte();
    case ccDevoirs: return l.NombreDevoirs.Texte();
    case ccEvolution: return l.Evolution.Texte();
    case ccRappel1: return l.Moyenne1.Texte();
    case ccRappel2: return l.Moyenne2.Texte();
    case ccMoyenne: return l.MoyenneEleve.Texte();
    case ccAnnuelle: return l.MoyenneAnnee.Texte();
    case ccAppA: return l.AppreciationA.Texte();
    case ccAppB: return l.AppreciationB.Texte();
    case ccAppC: return l.AppreciationC.Texte();
    }
    return "";
}

// Class, number of assignments and the pupil's average have no grey state and fall to the default.
// The other flags are set in ConstruireBlocService.
bool Grisee(const LigneImpressionClient& l, ColonneClient c) {
    switch (c) {
    case ccEvolution: return l.EvolutionGrisee;
    case ccRappel1: return l.Moyenne1Grisee;
    case ccRappel2: return l.Moyenne2Grisee;
    case ccAnnuelle: return l.MoyenneAnneeGrisee;
    case ccAppA: return l.AppreciationAGrisee;
    case ccAppB: return l.AppreciationBGrisee;
    case ccAppC: return l.AppreciationCGrisee;
    default: return false;
    }
}

// The canvas font size put back whatever the routine did.
class GardeTaille {
public:
    explicit GardeTaille(TCanvas& c) : c_(c), taille_(c.Font.Size()) {}
    ~GardeTaille() { c_.Font.SetSize(taille_); }
    GardeTaille(const GardeTaille&) = delete;
    GardeTaille& operator=(const GardeTaille&) = delete;

private:
    TCanvas& c_;
    int taille_;
};

// The printout's own rows current for the time of a call, the owner's back after.
class ContexteImpressionEcnImpBulletinClient {
public:
    // The bulletinclient functions work on the context this global points to, not on one passed to
    // them. Forgetting the exchange would make the printout build or free the rows of the screen.
    // As the former pointer is kept in the object, such exchanges can be nested.
    explicit ContexteImpressionEcnImpBulletinClient(ContexteBulletinClient* x) : garde_(ContexteBulletinClientCourant) { ContexteBulletinClientCourant = x; }
    ~ContexteImpressionEcnImpBulletinClient() { ContexteBulletinClientCourant = garde_; }
    ContexteImpressionEcnImpBulletinClient(const ContexteImpressionEcnImpBulletinClient&) = delete;
    ContexteImpressionEcnImpBulletinClient& operator=(const ContexteImpressionEcnImpBulletinClient&) = delete;

private:
    ContexteBulletinClient* garde_;
};

bool VueClientCourante() {
    return SaisieBulletinClientAffichee() &&
           (VueBulletinCourante == kVueBulletinServicesClasses || VueBulletinCourante == kVueBulletinServicesGroupes);
}

// A period that can't be read gives an empty name, and the service title is then printed without
// it.
std::string NomPeriodeEcnImpBulletinClient(uint32_t periode) {
    std::string n;
    if (const auto lu = LireEnregistrement<Periode>(periode)) n = lu->Nom.Texte();
    return n;
}

// Greedy word wrap at a width in the canvas's units; a word longer than the width is a line alone.
std::vector<std::string> EnvelopperTexte(TCanvas& c, const std::string& texte, int largeur) {
    // CR, LF and CR LF each count as one break, so an empty line in the text is kept:
    // "Bien\r\n\r\nContinuer" gives three lines, the middle one empty. A break at the very end
    // adds no further line. Runs of spaces shrink to one, since a line is rebuilt from its words.
    std::vector<std::string> lignes;
    std::string ligne;
    size_t i = 0;
    while (i < texte.size()) {
        if (texte[i] == '\r' || texte[i] == '\n') {
            lignes.push_back(ligne);
            ligne.clear();
            if (texte[i] == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
            ++i;
            continue;
        }
        size_t j = i;
        while (j < texte.size() && texte[j] != ' ' && texte[j] != '\r' && texte[j] != '\n') ++j;
        const std::string mot = texte.substr(i, j - i);
        const std::string essai = ligne.empty() ? mot : ligne + " " + mot;
        // The test on an empty line is what lets a word wider than the column through: it is put
        // alone on its line, not split, and the loop moves on.
        if (!ligne.empty() && c.TextWidth(essai) > largeur) {
            lignes.push_back(ligne);
            ligne = mot;
        } else {
            ligne = essai;
        }
        // Skipping the spaces here is also what makes the loop advance when the text or a new line
        // begins with a space, where the word found is empty.
        i = j;
        while (i < texte.size() && texte[i] == ' ') ++i;
    }
    if (!ligne.empty()) lignes.push_back(ligne);
    return lignes;
}

} // namespace

// ---- Form ---------------------------------------------------------------------------------------

TFicheImpBulletinClient::TFicheImpBulletinClient(QWidget* owner) : TForm(owner) {
    setObjectName("FicheImpBulletinClient");
    SetCaption("Impression");
    QRVCLImprimante1 =
        CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true, .TailleMin = 6, .TailleMax = 14});
    RelierFicheImpression(this);

    GroupBoxContenu = vcl::Child<QGroupBox>(this, "GroupBoxContenu").Bounds(10, 10, 440, 50);
    CheckBoxAppreciationGenerale = vcl::Child<TCheckBox>(GroupBoxContenu, "CheckBoxAppreciationGenerale").Bounds(10, 20, 420, 18);
    CheckBoxAppreciationGenerale->OnClick = [this](TObject*) { CheckBoxAppreciationGeneraleClick(); };
    QRVCLImprimante1->AjouterControleMiseEnPage(GroupBoxContenu);

    // The row computation wraps appreciations through this hook, so its line counts follow the
    // printer's font and column width. The integer argument is ignored: the width comes from the
    // column set of contexte_. The hook holds this, so the context mustn't be used after the form
    // is gone.
    contexte_.Envelopper = [this](const std::string& texte, int) { return Envelopper(texte); };

    // FormCreate
    VueGroupes = VueBulletinCourante == kVueBulletinServicesGroupes;
    // VueGroupes is taken once, at creation, and everything after relies on it: the captions, the
    // walks and the titles. A change of view on the screen doesn't alter a form already open.
    if (VueGroupes ? GroupesCompter() == 0 : NombreClassesActives() == 0)
        Erreur = T_EcnImpBulletinClient("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteEcnImpBulletinClient = this;
}

TFicheImpBulletinClient::~TFicheImpBulletinClient() {
    LibererLignesImpressionClient();
    // Cleared only if it still points here, so that destroying an older form doesn't lose track of
    // a newer one.
    if (OuverteEcnImpBulletinClient == this) OuverteEcnImpBulletinClient = nullptr;
}

void TFicheImpBulletinClient::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 496, 502, T_EcnImpBulletinClient("EcnImpBulletinClientImpressionAppreciationDesServices"));
    ChargerPanneauImpression(*QRVCLImprimante1, kOptionsEcnImpBulletinClient);
    TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kOptionsEcnImpBulletinClient);
    // The general appreciation is printed by default, both when the option was never stored and
    // when there is no property group at all.
    AppreciationGenerale = p ? p->LireBooleen(kOptionAppreciationGenerale, true) : true;

    // the long captions need the whole width and a line each
    TQRVCLImprimante* q = QRVCLImprimante1;
    if (q->RadioSelection && q->RadioExtraction && q->RadioTout) {
        const int gauche = q->RadioSelection->x();
        q->RadioExtraction->move(gauche, q->RadioExtraction->y() * 2);
        q->RadioTout->move(gauche, q->RadioTout->y() * 3);
        for (QRadioButton* r : {q->RadioSelection, q->RadioExtraction, q->RadioTout}) r->resize(320, r->height());
    }
    // The three choices are now stacked one per line, so their frame is doubled in height to hold
    // them.
    if (q->GroupeRessources) q->GroupeRessources->resize(q->GroupeRessources->width(), q->GroupeRessources->height() * 2);

    // The count of selected services is zero when the services list isn't open, so the later walk
    // over the selection has nothing to visit either.
    const int32_t selection = FicheListeServicesSelection && FicheListeServicesSelection->ListeServicesSelection
                                  ? FicheListeServicesSelection->ListeServicesSelection->NombreLignesSelectionnees()
                                  : 0;
    q->DefinirLibelleSelection(T_EcnImpBulletinClient("EcnImpBulletinClientServicesSelectionnes"));
    q->DefinirLibelleExtraction(T_EcnImpBulletinClient(VueGroupes ? "EcnImpBulletinClientServicesGroupesSelectionnes"
                                             : "EcnImpBulletinClientServicesClassesSelectionnees"));
    q->DefinirLibelleTout(T_EcnImpBulletinClient(VueGroupes ? "EcnImpBulletinClientServicesTousGroupes" : "EcnImpBulletinClientServicesToutesClasses"));
    q->DefinirNombreSelection(selection, true);
    q->DefinirNombreExtraction(int32_t(ListeServices().Lignes.size()), true);
    // Counting all the services walks them, which disturbs the screen's list; CompterServicesTous
    // puts it back. The extraction count above is simply the length of that list.
    q->DefinirNombreTout(int32_t(CompterServicesTous()), true);

    GroupBoxContenu->setTitle(QString::fromStdString(" " + T_EcnImpBulletinClient("TvlRepImpressionContenu") + " "));
    CheckBoxAppreciationGenerale->SetCaption(T_EcnImpBulletinClient("EcnImpBulletinClientImprimerAppreciationGenerale"));
    // Blocks the box's signals while the stored choice is put in it, so that this isn't taken for
    // a click by the user.
    const QSignalBlocker garde(CheckBoxAppreciationGenerale);
    CheckBoxAppreciationGenerale->SetChecked(AppreciationGenerale);
}

void TFicheImpBulletinClient::CheckBoxAppreciationGeneraleClick() {
    AppreciationGenerale = CheckBoxAppreciationGenerale->Checked();
}

// Stores the choices for the next opening. Vider empties the property group, so the panel's
// settings and the form's own option must both be written after it. The panel is asked for its
// settings only once it is ready.
void TFicheImpBulletinClient::FormClose() {
    TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kOptionsEcnImpBulletinClient);
    if (!p) return;
    p->Vider();
    if (QRVCLImprimante1->Pret()) QRVCLImprimante1->SauverProprietes(p);
    p->AjouterBooleen(kOptionAppreciationGenerale, AppreciationGenerale);
}

void TFicheImpBulletinClient::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, T_EcnImpBulletinClient("EcnImpBulletinClientAppreciationDesServices"));
}

void TFicheImpBulletinClient::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

// ---- Run ----------------------------------------------------------------------------------------

bool TFicheImpBulletinClient::Imprimer(bool apercu) {
    TQRVCLReport& r = QRVCLReport1;
    r.TitreDocument = "TAVELIN - " + T_EcnImpBulletinClient("EcnImpBulletinClientAppreciationDesServices");
    // Set before CalculerMiseEnPage, as the layout is computed from the report's settings at that
    // moment.
    r.LignesFixes = 1;
    r.SetPrinter(VyxPrinter().Handle());
    // the document and the printer let go on every path
    struct Liberer {
        // Runs on each way out, the early return and an exception included. It is declared before
        // the document exists, which is harmless because LibererLignesImpressionClient accepts a
        // null table.
        TFicheImpBulletinClient& f;
        ~Liberer() {
            f.LibererLignesImpressionClient();
            f.QRVCLReport1.SetPrinter(nullptr);
        }
    } liberer{*this};
    r.CalculerMiseEnPage();
    // Kept in a member because the layout is computed again during the build, to measure the
    // general appreciation, while the document must go on with the page height it began with.
    parPage_ = r.LignesParPage;
    // Besides informing the user, this return protects the build, where the row counter is
    // repeatedly divided by parPage_.
    if (parPage_ == 0) {
        AfficherMessage(true, T_EcnImpBulletinClient("TvlRepImpressionEspaceImpressionInsuffisant"), T_EcnImpBulletinClient("TvlRepImpressionImpressionImpossible"),
                        gmInformation, mbOK);
        return false;
    }
    CreerLignesImpressionClient();
    ExecuterAvecFenetrePatienter("", [this] { ConstruireImpressionBulletinClient(); }, true, false);
    bool imprime = false;
    // numero_ is by now the number of the last row written, fillers included. With nothing built
    // it is zero, and the report decides whether there is a page to show.
    if (r.PreparerPages(numero_, true)) {
        imprime = r.LancerImpression(apercu, ConfirmerGrandeImpression(r.NombrePages));
        // printed from the preview window: done as well
        if (apercu && r.PrintedFromPreview()) imprime = true;
        r.LibererPages();
        // The form closes only after a real print; a preview that was merely looked at leaves it
        // open. The object must survive Close, because liberer still uses it when the function
        // returns.
        if (imprime) Close();
    }
    return imprime;
}

void TFicheImpBulletinClient::ConstruireImpressionBulletinClient() {
    if (PatienterImp) {
        TJauge* j = PatienterImp->Jauge;
        j->SetDepart(0);
        j->SetProgress(0);
        j->SetCouleurGauche(clBlue);
        PatienterImp->LabelGeneration->SetCaption(" " + T_EcnImpBulletinClient("TvlConstTraitementEnCours"));
        j->repaint();
    }
    // Read once for the run, so that all services are built and titled for the same period.
    periode_ = AffichagePeriodes.PeriodeAffichee;
    // the screen's list of services and rows are left as they were, whatever the walk does
    const TListeServices ecran = ListeServices();
    // Holds a reference to the copy, so it must be declared after it: locals are destroyed in
    // reverse order, and the list is put back before the copy goes.
    struct Retablir {
        const TListeServices& l;
        ~Retablir() { ListeServices() = l; }
    } retablir{ecran};
    // The three walks hand each service to the same routine and differ only in which services they
    // visit: those selected in the list, all those of the classes or groups, or, when neither of
    // these is ticked, those of the current extraction.
    const uint8_t genre = VueGroupes ? kParcoursGroupes : kParcoursClasses;
    const RoutineServiceImpression routine = [this](uint32_t service, uint32_t) { ImprimerService(service); };
    TQRVCLImprimante* q = QRVCLImprimante1;
    if (q->EstCocheeRessourceSelection()) {
        if (FicheListeServicesSelection && FicheListeServicesSelection->ListeServicesSelection)
            ParcourirServicesSelectionnes(*FicheListeServicesSelection->ListeServicesSelection, routine, 0);
    } else if (q->EstCocheeRessourceTout()) {
        ParcourirServicesToutesRessources(genre, routine, 0);
    } else {
        ParcourirServicesRessourcesSelectionnees(genre, routine, 0);
    }
}

uint32_t TFicheImpBulletinClient::CompterServicesTous() {
    // A plain copy and assignment, so the list is put back only when the count returns normally.
    const TListeServices ecran = ListeServices();
    const uint32_t n = CompterServicesToutesRessources(VueGroupes ? kParcoursGroupes : kParcoursClasses);
    ListeServices() = ecran;
    return n;
}

// Called by the walk for one service. The private context must be current before the rows are
// built, and the view and sort column must already be in it, since the build is what uses them.
// ConstruireBlocService then turns contexte_.Lignes into records while that context is still
// current.
void TFicheImpBulletinClient::ImprimerService(uint32_t service) {
    ContexteImpressionEcnImpBulletinClient courant(&contexte_);
    contexte_.VueGroupes = VueGroupes;
    // the pupils in the order the entry by service shows them
    contexte_.ColonneTri = FicheBulletinClient ? FicheBulletinClient->ColonneTri : std::string("ColNomEleve");
    bc::ConstruireLignesBulletinClient(service, periode_, true);
    ConstruireBlocService();
}

// ---- Line document ------------------------------------------------------------------------------

LigneImpressionClient& TFicheImpBulletinClient::Ligne() const { return EnregistrementCourant<LigneImpressionClient>(lignes_); }

// Drops any former document first, then restarts the row counter. The two vectors run in step with
// the records, entry i describing row i + 1, so they are emptied with them.
void TFicheImpBulletinClient::CreerLignesImpressionClient() {
    LibererLignesImpressionClient();
    CreerLignesImpression<LigneImpressionClient>(lignes_);
    numero_ = 0;
    TypesLignes.clear();
    ColonnesLignes.clear();
}

void TFicheImpBulletinClient::LibererLignesImpressionClient() {
    if (lignes_) StockageLibererTable(lignes_);
    lignes_ = nullptr;
    // LibererLignesBulletinClient frees the rows of the current context; without this exchange the
    // screen would lose its own.
    ContexteImpressionEcnImpBulletinClient courant(&contexte_);
    bc::LibererLignesBulletinClient();
}

void TFicheImpBulletinClient::ViderLigneImpressionClient() {
    LigneImpressionClient& l = Ligne();
    // Zeroing the whole record relies on its fields being plain data. Everything starts empty and
    // not grey, and ServicePrincipal is set to 1 so that only the rows of a sub-service have to
    // change it.
    std::memset(&l, 0, sizeof l);
    l.TypeLigne = kLigneClientVide;
    l.ServicePrincipal = 1;
}

// Every line carries its service's column set, so that a page beginning anywhere in the service
// finds the columns to declare.
void TFicheImpBulletinClient::AjouterLigne() {
    // Numbers and stores the current record, so its fields must be filled before the call. Row
    // numbers begin at 1, and after the call numero_ % parPage_ tells how many rows of the current
    // page are used, zero meaning that the next row begins a page.
    LigneImpressionClient& l = Ligne();
    l.Numero = ++numero_;
    l.Colonnes = colonnes_;
    TypesLignes.push_back(l.Remplissage ? -1 : l.TypeLigne);
    ColonnesLignes.push_back(colonnes_);
    StockageAjouterRecord(lignes_);
}

// A filler keeps the row count right under a cell that spans several rows, or down to a page's
// end. The paint routines skip it, so it doesn't draw over the cell above it.
void TFicheImpBulletinClient::AjouterLigneVideClient() {
    ViderLigneImpressionClient();
    Ligne().Remplissage = 1;
    AjouterLigne();
}

void TFicheImpBulletinClient::CompleterPageClient() {
    // With 40 rows a page and 75 written, 35 are used and 5 fillers bring the count to 80. Called
    // when the count is already 80 it would add 40, a blank page, so callers first check that the
    // page is begun.
    const uint32_t reste = parPage_ - numero_ % parPage_;
    for (uint32_t i = 0; i < reste; ++i) AjouterLigneVideClient();
}

// Moves to a new page when a block of n rows doesn't fit. The test includes equality, which keeps
// the last row free: at 40 rows a page with 36 used, 3 rows stay but 4 move on. At the top of a
// page nothing is done, however large n is, since a fresh page would offer no more room.
void TFicheImpBulletinClient::ReserverLignesClient(uint32_t n) {
    const uint32_t m = numero_ % parPage_;
    if (m != 0 && n + m >= parPage_) CompleterPageClient();
}

// Writes four rows: the service's title and its filler, then the column titles and an empty row
// they extend over. A pupil's first row on a page is therefore the fifth. With suite the title
// carries the continuation mark. The positions in the services and subjects tables are saved and
// put back, so the caller's walk isn't disturbed.
void TFicheImpBulletinClient::AjouterEnTeteService(bool suite) {
    const ContexteBulletinClient& x = contexte_;
    std::string professeur, matiere, sousMatiere, ressource;
    TPositionSauvee services(UniteServices().Table());
    // If the service can't be found, the title is still written with blank names, so the page
    // keeps its four rows of heading.
    if (StockageAllerAuRecord(UniteServices().Table(), x.Service)) {
        const Service s = ServiceCourant();
        if (s.Professeur) professeur = FormaterNomPrenomProfesseur(s.Professeur, true, true);
        uint32_t m = 0;
        {
            TPositionSauvee matieres(UniteMatieres().Table());
            if (ServiceDonnerMatiere(m)) matiere = MatiereCourante().Libelle.Texte();
        }
        if (!s.Principal) sousMatiere = LibelleMatiereService();
        // In the group view a service without a group is named by its class, if it has one.
        if (VueGroupes && s.Groupe) GroupeDonnerNomDe(s.Groupe, ressource);
        else if (s.Classe) LireNomClasse(s.Classe, ressource);
    }
    const auto couper = [](const std::string& t) { return bc::CouperAppreciation(t, 100); };
    ViderLigneImpressionClient();
    LigneImpressionClient& l = Ligne();
    l.TypeLigne = kLigneClientTitreService;
    l.Nom.Affecter(professeur);
    l.Classe.Affecter(suite ? " " + T_EcnImpBulletinClient("TvlRepImpressionSuite") : "");
    // The title record lends its fields to other uses: Nom holds the teacher, Classe the
    // continuation mark and NombreDevoirs this context. The text is cut again after each addition,
    // so a long subject can push the period off the end.
    std::string contexte = couper(T_EcnImpBulletinClient(VueGroupes ? "TvlConstGroupe" : "TvlConstClasse") + " : " + ressource + " - " +
                                  T_EcnImpBulletinClient("TvlConstMatiere") + " : " + matiere);
    if (!sousMatiere.empty()) contexte = couper(contexte + " - " + sousMatiere);
    contexte = couper(contexte + " - " + T_EcnImpBulletinClient("EcnImpBulletinClientPeriode") + " : " + NomPeriodeEcnImpBulletinClient(periode_));
    l.NombreDevoirs.Affecter(contexte);
    AjouterLigne();
    AjouterLigneVideClient();

    ViderLigneImpressionClient();
    LigneImpressionClient& t = Ligne();
    t.TypeLigne = kLigneClientTitresColonnes;
    t.Nom.Affecter(T_EcnImpBulletinClient("TvlConstElevesMaj"));
    t.Classe.Affecter(T_EcnImpBulletinClient("TvlConstClasse"));
    t.NombreDevoirs.Affecter(T_EcnImpBulletinClient("EcnAffBulletinClientNbDevoirs"));
    t.Evolution.Affecter(T_EcnImpBulletinClient("EcnAffBulletinClientEvol"));
    t.Moyenne1.Affecter(T_EcnImpBulletinClient("EcnAffBulletinClientRappelMoyenne1"));
    t.Moyenne2.Affecter(T_EcnImpBulletinClient("EcnAffBulletinClientRappelMoyenne2"));
    t.MoyenneEleve.Affecter(T_EcnImpBulletinClient("EcnAffBulletinClientMoyenneEleve"));
    t.MoyenneAnnee.Affecter(T_EcnImpBulletinClient("EcnAffBulletinClientMoyAnnee"));
    t.AppreciationA.Affecter(T_EcnImpBulletinClient("EcnImpBulletinClientAppreciationA"));
    t.AppreciationB.Affecter(T_EcnImpBulletinClient("EcnImpBulletinClientAppreciationB"));
    t.AppreciationC.Affecter(T_EcnImpBulletinClient("EcnImpBulletinClientAppreciationC"));
    AjouterLigne();
    ViderLigneImpressionClient();
    AjouterLigne();
}

// Rows needed by the current pupil's line: the longest of his three appreciations plus one. Counts
// of 0, 3 and 2 give 4. With no appreciation it gives 0, and ConstruireBlocService then applies
// its own minimum of two rows. The line must have been made current with AllerLigneBulletinClient
// first.
int32_t TFicheImpBulletinClient::LignesNecessaires() const {
    int32_t n = 0;
    for (int genre = 1; genre <= 3; ++genre) n = std::max(n, bc::NombreLignesAppreciation(genre));
    return n ? n + 1 : 0;
}

void TFicheImpBulletinClient::AjouterBlocMoyennesClient() {
    // the block covers two rows: never begun on a page's last one, and a page it begins names its
    // service like the pupils' pages
    if (numero_ % parPage_ == parPage_ - 1) CompleterPageClient();
    if (numero_ % parPage_ == 0) AjouterEnTeteService(true);
    ViderLigneImpressionClient();
    LigneImpressionClient& l = Ligne();
    l.TypeLigne = kLigneClientMoyennes;
    // The three figures travel in fields named for other columns: the class average in Evolution,
    // the lowest in MoyenneEleve and the highest in MoyenneAnnee. The painting of
    // kLigneClientMoyennes reads them in that same order.
    l.Evolution.Affecter(bc::LireMoyenneClasse());
    l.MoyenneEleve.Affecter(bc::LireMoyennePlusBasse());
    l.MoyenneAnnee.Affecter(bc::LireMoyennePlusHaute());
    AjouterLigne();
    AjouterLigneVideClient();
}

// Adds the service's general appreciation after the averages, or nothing when its text is empty or
// the context has no subject. Unlike the pupils and the averages, a page it begins gets no service
// heading.
void TFicheImpBulletinClient::AjouterAppreciationGeneraleService() {
    const ContexteBulletinClient& x = contexte_;
    std::string texte;
    for (const std::string& s : x.LignesAppreciationGenerale) texte += (texte.empty() ? "" : " ") + s;
    if (texte.empty() || !x.Matiere) return;
    std::string classe, matiere;
    if (const auto s = LireEnregistrement<Service>(x.Service); s && s->Classe) LireNomClasse(s->Classe, classe);
    if (const auto m = LireEnregistrement<Matiere>(x.Matiere)) matiere = m->Libelle.Texte();
    AjouterLigneVideClient();
    // the report measures the text over the whole width
    TQRVCLReport& r = QRVCLReport1;
    // The sample text is a measuring device: the layout is computed with it and the report says
    // how many row zones it fills, at least one being counted. It is emptied afterwards so that it
    // doesn't weigh on a later layout.
    r.TexteEchantillon = texte;
    r.StyleEchantillon = 0;
    r.CalculerMiseEnPage();
    const uint32_t n = uint32_t(std::max(1, r.NombreZonesEchantillon));
    r.TexteEchantillon.clear();
    // One row for the title and n for the text are kept together. For n = 3 that is the title, the
    // record holding the whole text and two fillers.
    ReserverLignesClient(n + 1);
    ViderLigneImpressionClient();
    Ligne().TypeLigne = kLigneClientTitreAppreciationGenerale;
    Ligne().AppreciationA.Affecter(T_EcnImpBulletinClient("EcnAffBulletinAppreciationGene") + " " + classe + " " + T_EcnImpBulletinClient("EcnAffBulletinPourLeService") +
                                   " " + " " + matiere + " :");
    AjouterLigne();
    ViderLigneImpressionClient();
    Ligne().TypeLigne = kLigneClientAppreciationGenerale;
    Ligne().AppreciationA.Affecter(texte);
    AjouterLigne();
    for (uint32_t i = 1; i < n; ++i) AjouterLigneVideClient();
}

void TFicheImpBulletinClient::ConstruireBlocService() {
    TPositionSauvee services(UniteServices().Table());
    ContexteBulletinClient& x = contexte_;
    // A service without pupils' rows prints nothing, not even its heading.
    if (x.Lignes.empty()) return;
    // Must precede the first row, as AjouterLigne stamps this set on each record and
    // QRVCLReport1DefinirColonne later reads it from there.
    colonnes_ = x.Colonnes;
    AjouterEnTeteService(false);
    // The loop moves the current line because the reading functions below work on it; the former
    // position is put back on leaving, while the printout's context is still the current one.
    bc::LignesBulletinClientSauverPosition();
    struct Restaurer {
        ~Restaurer() { bc::LignesBulletinClientRestaurerPosition(); }
    } restaurer;
    bool principal = false;
    SurEnregistrement(UniteServices(), x.Service, [&] { principal = ServiceCourant().Principal != 0; });
    for (size_t k = 0; k < x.Lignes.size(); ++k) {
        bc::AllerLigneBulletinClient(int32_t(k));
        const LigneBulletinClient& row = x.Lignes[k];
        const int32_t L = LignesNecessaires();
        // With 40 rows a page and pupils needing 4 rows each, the heading fills rows 1 to 4 and
        // eight pupils bring the count to 36. The ninth asks for 5, as 36 + 5 passes 40, so the
        // page is filled and he starts the next one under a repeated heading.
        ReserverLignesClient(uint32_t(std::max(L + 1, 2)));
        if (numero_ % parPage_ == 0) AjouterEnTeteService(true);
        ViderLigneImpressionClient();
        LigneImpressionClient& l = Ligne();
        l.TypeLigne = kLigneClientEleve;
        // When the printed service is a main one, a row of another service that isn't main is a
        // sub-service of the pupil above: the subject's label takes the place of his name.
        if (principal && row.Service != x.Service && !row.Principal) {
            l.Nom.Affecter(bc::LireSousMatiereLigne());
            l.ServicePrincipal = 0;
        } else {
            l.Nom.Affecter(bc::LireNomEleveLigne());
        }
        l.Classe.Affecter(bc::LireNomClasseLigne());
        l.NombreDevoirs.Affecter(bc::LireNombreNotesLigne());
        l.Evolution.Affecter(bc::LireEvolutionLigne());
        l.EvolutionGrisee = !row.EvolutionAffichee;
        l.Moyenne1.Affecter(bc::LireRappelMoyenneLigne(1));
        l.Moyenne2.Affecter(bc::LireRappelMoyenneLigne(2));
        l.Moyenne1Grisee = l.Moyenne2Grisee = !row.RappelAffiche;
        l.MoyenneEleve.Affecter(bc::LireMoyenneLigne());
        l.MoyenneAnnee.Affecter(bc::LireMoyenneAnnuelleLigne());
        l.MoyenneAnneeGrisee = !row.AnnuelleAffichee;
        l.AppreciationA.Affecter(bc::LireAppreciationLigne(1));
        l.AppreciationB.Affecter(bc::LireAppreciationLigne(2));
        l.AppreciationC.Affecter(bc::LireAppreciationLigne(3));
        // An appreciation is grey unless the row can be modified and that block is active. When
        // all three are grey, the pupil's own cell is painted white.
        l.AppreciationAGrisee = !(row.Modifiable && row.BlocsActifs[0]);
        l.AppreciationBGrisee = !(row.Modifiable && row.BlocsActifs[1]);
        l.AppreciationCGrisee = !(row.Modifiable && row.BlocsActifs[2]);
        // a row never runs past its page's end (only a row longer than a page is cut)
        const uint32_t rang = numero_ % parPage_ + 1;
        // For L = 4 the record is followed by 3 fillers. For L = 0 there is still one, so a pupil
        // takes two rows. A pupil needing 50 rows who starts at row 5 of a 40-row page gets 35
        // fillers and ends on the last row.
        const int32_t suite = std::min<int32_t>(std::max(L, 2) - 1, int32_t(parPage_ - rang));
        // The painting uses this figure to stretch the cells, so it must equal the number of
        // fillers added just below.
        l.LignesSupplementaires = suite;
        AjouterLigne();
        for (int32_t i = 0; i < suite; ++i) AjouterLigneVideClient();
    }
    AjouterBlocMoyennesClient();
    if (AppreciationGenerale) AjouterAppreciationGeneraleService();
    // Fills the page so that the next service begins at the top of its own. The check avoids a
    // blank page when the service ends exactly on a page's last row.
    if (numero_ % parPage_ != 0) CompleterPageClient();
}

// Must give the width that QRVCLReport1DefinirColonne declares, or the lines counted won't be the
// lines painted. The pupil takes 0.18 of the width and a narrow column 0.05 at font size 8,
// growing with the font. With four narrow columns and two appreciations at size 8, each
// appreciation gets (0.82 - 0.20) / 2 = 0.31 of the width. With no appreciation the divisor is
// held at 1.
double TFicheImpBulletinClient::LargeurAppreciation(uint16_t colonnes) const {
    const TQRVCLReport& r = QRVCLReport1;
    const double w = (r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10;
    const double t = 0.05 * r.Font.Size() / 8;
    const int c = NombreAppreciations(colonnes);
    return w * (0.82 - NombrePetites(colonnes) * t) / std::max(c, 1);
}

std::vector<std::string> TFicheImpBulletinClient::Envelopper(const std::string& texte) const {
    const report::ReportPrinter& p = QRVCLReport1.Imprimante();
    TCanvas& c = const_cast<report::ReportPrinter&>(p).Canvas;
    // Name, size and plain style are set to those the appreciation cells are painted with, since
    // the widths measured depend on them.
    c.Font.SetName(QRVCLReport1.Font.Name());
    c.Font.SetSize(QRVCLReport1.Font.Size());
    c.Font.SetStyle(0);
    // Two widths of "i" are held back as margins inside the cell, and the result is kept at 1 or
    // more so that a very narrow column still wraps.
    const int largeur = p.XSize(LargeurAppreciation(contexte_.Colonnes)) - 2 * c.TextWidth("i");
    return EnvelopperTexte(c, texte, std::max(largeur, 1));
}

// ---- Report -------------------------------------------------------------------------------------

bool TFicheImpBulletinClient::QRVCLReport1Lire(uint32_t ligne) {
    return LireLigneImpression<LigneImpressionClient>(lignes_, ligne);
}

// Declares the columns for the page about to be drawn. Services can differ in their columns and
// each begins a page of its own, so the set is read again from the document each time, and the
// former columns are released first.
void TFicheImpBulletinClient::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    TQRVCLReport& r = QRVCLReport1;
    const uint32_t g = r.PageEnCours;
    if (g < 1 || !lignes_ || parPage_ == 0) return;
    uint16_t colonnes = 0;
    // Page 3 at 40 rows looks at row 85, the first below the heading, or else at row 81. A filler
    // serves as well, since it carries its service's set too. Reading moves the current record.
    if (QRVCLReport1Lire((g - 1) * parPage_ + 5) || QRVCLReport1Lire((g - 1) * parPage_ + 1)) colonnes = Ligne().Colonnes;
    const double w = (r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10;
    const double t = 0.05 * r.Font.Size() / 8;
    const uint32_t P = parPage_;

    // The pupil column, which draws the lines that span the page.
    bande->AjouterColonne(0, 255, w * 0.18, [this, P](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& canvas,
                                                      TRect& rect) {
        if (etat.LigneTitre || !etat.LigneLue || !lignes_) return;
        const LigneImpressionClient& l = Ligne();
        // Nothing to paint here: the row lies in a cell already drawn from the record above it, or
        // in the blank end of a page.
        if (l.Remplissage) return;
        GardeTaille taille(canvas);
        switch (l.TypeLigne) {
        case kLigneClientTitreService: {
            // Stretches the cell over all the columns. The other columns paint nothing on such a
            // line, which is what leaves the text whole.
            b.CalculerPositionColonnes(rect, 1, b.RecupereNombreColonnes());
            b.CalculerPositionLignes(rect, ligne, ligne + 1);
            b.RemplirFondCellule(canvas, rect, clWhite, true);
            b.DefinirPoliceCellule(canvas, clBlack, fsBold);
            b.EcrireTexteCellule(canvas, rect, l.Nom.Texte() + l.Classe.Texte(), kGauche, false, "");
            TRect droite = rect;
            // The context starts after the teacher's name, with room for the continuation mark
            // even when it isn't printed, so it is placed alike on the first page and the
            // following ones. The bold font must already be set, as the widths are measured with
            // it.
            droite.Left += canvas.TextWidth(l.Nom.Texte() + " " + T_EcnImpBulletinClient("TvlRepImpressionSuite")) + 2 * canvas.TextWidth("i");
            std::string contexte = l.NombreDevoirs.Texte();
            TQRVCLBande::AjusterPoliceTexte(canvas, contexte, droite, 3, false, "");
            b.EcrireTexteCellule(canvas, droite, contexte, kDroite, false, "");
            break;
        }
        case kLigneClientTitresColonnes:
            b.CalculerPositionLignes(rect, ligne, ligne + 1);
            b.DessinerCellule(canvas, rect, l.Nom.Texte(), kCentre, kBordsTous, clSilver, fsBold, clBlack, false);
            break;
        case kLigneClientEleve: {
            // ligne is the row's place on the page, so the cell's last row is bounded by P, the
            // rows of a page.
            b.CalculerPositionLignes(rect, ligne, std::min<int32_t>(ligne + l.LignesSupplementaires, int32_t(P)));
            const bool blanc = !l.ServicePrincipal ||
                               (l.AppreciationAGrisee && l.AppreciationBGrisee && l.AppreciationCGrisee);
            b.RemplirFondCellule(canvas, rect, blanc ? clWhite : TColor(0xE1E1E1), true);
            b.DefinirPoliceCellule(canvas, clBlack, fsBold);
            if (l.ServicePrincipal) b.EcrireTexteCellule(canvas, rect, l.Nom.Texte(), kEnveloppe, false, "");
            else b.EcrireTexteCellule(canvas, rect, l.Nom.Texte(), kDroite, true, ".");
            TQRVCLBande::TracerBordsCellule(canvas, rect, kBordsTous, clBlack);
            break;
        }
        case kLigneClientMoyennes:
            DessinerBlocMoyennes(b, ligne, canvas, rect, l.Evolution.Texte(), l.MoyenneEleve.Texte(), l.MoyenneAnnee.Texte());
            break;
        case kLigneClientTitreAppreciationGenerale:
            b.CalculerPositionColonnes(rect, 1, b.RecupereNombreColonnes());
            b.DefinirPoliceCellule(canvas, clBlack, fsBold);
            b.EcrireTexteCellule(canvas, rect, l.AppreciationA.Texte(), kGauche, false, "");
            break;
        case kLigneClientAppreciationGenerale:
            b.CalculerPositionColonnes(rect, 1, b.RecupereNombreColonnes());
            // The text may run from its row down to the foot of the page, not just over the rows
            // reserved for it; it is the last block of its service, so nothing is printed below.
            b.CalculerPositionLignes(rect, ligne, int32_t(P));
            b.DefinirPoliceCellule(canvas, clBlack, 0);
            b.EcrireTexteCellule(canvas, rect, l.AppreciationA.Texte(), kEnveloppe, false, "");
            break;
        default:
            break;
        }
    });

    // Makes the paint routine of one column. The routine outlives this function, so it holds its
    // column, its kind and P by value.
    const auto colonneTexte = [this, P](ColonneClient genre, bool petite) {
        return [this, P, genre, petite](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& canvas, TRect& rect) {
            if (etat.LigneTitre || !etat.LigneLue || !lignes_) return;
            const LigneImpressionClient& l = Ligne();
            if (l.Remplissage) return;
            GardeTaille taille(canvas);
            if (l.TypeLigne == kLigneClientTitresColonnes) {
                b.CalculerPositionLignes(rect, ligne, ligne + 1);
                b.RemplirFondCellule(canvas, rect, clSilver, true);
                b.DefinirPoliceCellule(canvas, clBlack, fsBold);
                std::string titre = TexteColonne(l, genre);
                if (petite) TQRVCLBande::AjusterPoliceTexte(canvas, titre, rect, 3, false, "");
                b.EcrireTexteCellule(canvas, rect, titre, kCentre, false, "");
                TQRVCLBande::TracerBordsCellule(canvas, rect, kBordsTous, clBlack);
                return;
            }
            // Titles, averages and the general appreciation are drawn across the page by the pupil
            // column; painting here would cover them.
            if (l.TypeLigne != kLigneClientEleve) return;
            // The height of one row and its rectangle are kept before the cell is stretched over
            // the pupil's rows, because the evolution sign is sized and placed from them.
            const int32_t hautLigne = rect.Height();
            const TRect premiere = rect;
            b.CalculerPositionLignes(rect, ligne, std::min<int32_t>(ligne + l.LignesSupplementaires, int32_t(P)));
            const bool grise = Grisee(l, genre);
            const std::string texte = TexteColonne(l, genre);
            switch (genre) {
            case ccAppA:
            case ccAppB:
            case ccAppC:
                b.RemplirFondCellule(canvas, rect, grise ? clSilver : clWhite, true);
                b.DefinirPoliceCellule(canvas, clBlack, 0);
                b.EcrireTexteCellule(canvas, rect, texte, kEnveloppe, false, "");
                break;
            case ccEvolution:
                b.RemplirFondCellule(canvas, rect, grise ? clSilver : clWhite, true);
                if (!grise && !texte.empty()) {
                    // the sign in a box of the first row
                    TRect image = premiere;
                    // For a row 30 high whose cell starts at 100, the box leaves 3 above and
                    // below, starts at 115 and is 40 wide, ending at 155 or at the column's edge
                    // if that comes first.
                    image.Top += hautLigne / 10;
                    image.Bottom -= hautLigne / 10;
                    image.Left += hautLigne / 2;
                    image.Right = std::min(premiere.Right, image.Left + hautLigne * 4 / 3);
                    b.DefinirPoliceCellule(canvas, clBlack, fsBold);
                    canvas.DrawText(texte, image, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
                }
                break;
            case ccRappel1:
            case ccRappel2:
            case ccAnnuelle:
                // A grey cell is filled without its value, even when the record holds one. The
                // break leaves the switch, so the border is still drawn; otherwise the case goes
                // on to the ordinary figures.
                if (grise) {
                    b.RemplirFondCellule(canvas, rect, clSilver, true);
                    break;
                }
                [[fallthrough]];
            default: {
                b.RemplirFondCellule(canvas, rect, clWhite, true);
                b.DefinirPoliceCellule(canvas, clBlack, 0);
                std::string t = texte;
                TQRVCLBande::AjusterPoliceTexte(canvas, t, rect, 3, false, "");
                // Aligned right without vertical centring, so that the figure stays beside the
                // first line of the pupil's row however tall the cell is.
                b.EcrireTexteCellule(canvas, rect, t, DT_RIGHT, false, "");
                break;
            }
            }
            TQRVCLBande::TracerBordsCellule(canvas, rect, kBordsTous, clBlack);
        };
    };
    int petites = 0;
    for (const DefColonne& d : kPetitesColonnes)
        if (colonnes & d.Bit) {
            bande->AjouterColonne(0, 255, w * t, colonneTexte(d.Genre, true));
            ++petites;
        }
    const int c = NombreAppreciations(colonnes);
    // What the pupil and the narrow columns leave, computed as in LargeurAppreciation.
    const double reste = w * (0.82 - petites * t);
    if (c == 0) {
        // With no appreciation column an empty one takes the rest, so that the columns still add
        // up to the full width and the lines that span them reach the right margin.
        bande->AjouterColonne(0, 255, reste, nullptr);
        return;
    }
    for (const DefColonne& d : kColonnesAppreciationEcnImpBulletinClient)
        if (colonnes & d.Bit) bande->AjouterColonne(0, 255, reste / c, colonneTexte(d.Genre, false));
}

// ---- Print command ------------------------------------------------------------------------------

bool LancerImpressionBulletinClient(bool requeteSeule) {
    // False means that this printout has nothing to do with the current view. With requeteSeule
    // the answer is given without opening anything.
    if (!VueClientCourante()) return false;
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpBulletinClient>();
}

void InitialiserImpBulletinClient() {
    // The print command asks the entry by service while it is the current view.
    RegistreCoquille().AjouterRepondeurImpression("ImpBulletinClient", LancerImpressionBulletinClient);
}

void FinaliserImpBulletinClient() {
    // Closes a form still open when the module is shut down; the pointer is null once its
    // destructor has run.
    if (OuverteEcnImpBulletinClient) OuverteEcnImpBulletinClient->Close();
}

} // namespace tvl
