/*
 * Turns the list of teachers into printed letters, one per teacher, from a form that holds the
 * letters-per-page choice and the site address. FormShow reloads these options and FormClose saves
 * them. Imprimer asks LignesParPageMinCourriers how many rows a page needs, then hands the pass a
 * callback to Remplir, which reads the teachers, lets PlacerCourriers compute one flat list of
 * rows and pours it into lignes_. QRVCLReport1Lire moves lignes_ to a row, and the closures set up
 * by QRVCLReport1DefinirColonne draw it. The rights are tested when the command is enabled, on
 * opening and again on printing.
 */
#include "printouts/lists/EcnImpMotDePasseProfKorvi.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatEcransImpression.h"
#include "controls/EtatFenetre.h"
#include "controls/RegistreCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "print/engine/VclQrBande.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/lists/EcnImpListeProfesseur.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kOptionsEcnImpMotDePasseProfKorvi = "impMotDePasseProfKorvi";
constexpr const char* kOptionNombreMDPParPage = "NombreMDPParPage";
constexpr const char* kOptionTxtAdresseDuSite = "TxtAdresseDuSite";
constexpr const char* kCmdImprimerDocSpecial = "CmdImprimerDocSpecial";
// These labels are stored in each half row and decide at drawing time how its text is laid out.
// They are compared as text, so what LignesCourrier writes and what the drawing closure tests must
// stay the same constants.
constexpr const char* kEtiquetteTexte = "Txt";
constexpr const char* kEtiquetteFin = "TxtFin";
// One limit applied in three places: the edit box, the address reloaded from the options and the
// address kept after typing. The address shares its row text with a translated label, so it must
// stay well under that field's 255.
constexpr size_t kLongueurAdresseMax = 200;

// The form now open, set at the end of its constructor and cleared by its destructor;
// FinaliserImpMotDePasseProfKorvi uses it to close a form that is still showing.
TFicheImpMotDePasseProfKorvi* OuverteEcnImpMotDePasseProfKorvi = nullptr;

// Maps anything outside 1 to 4 to 1: a stored 0 or 7 gives 1. FormShow relies on it when it
// indexes its four buttons with the value minus one.
uint32_t ParPageValide(uint32_t n) { return n >= 1 && n <= 4 ? n : 1; }

// La pose des lignes sur des pages de R lignes. Aller à la ligne n ajoute des lignes vides jusqu'à ce
// que la dernière, comptée dans sa page, soit la n-ième ; aller à la ligne R n'ajoute rien quand la
// dernière finit déjà une page. Une case déjà dépassée, ou un courrier qui passerait sur la page
// suivante, arrête la pose.
class TPoseCourriers {
public:
    // With zero rows per page Tient starts false, and each placing method returns before computing
    // a remainder by r_.
    explicit TPoseCourriers(uint32_t lignesParPage) : r_(lignesParPage) { plan_.Tient = r_ > 0; }
    PlanCourriers& Plan() { return plan_; }
    size_t Nombre() const { return plan_.Lignes.size(); }

    // n is the number of rows that must be filled on the current page, not an index. With r = 40
    // and 14 rows laid, AllerA(25) adds 11 blanks and the next letter starts on the 26th row. With
    // 40 rows laid, AllerA(40) finds dansPage at 0 and adds nothing; without that case a whole
    // blank page would follow.
    void AllerA(uint32_t n) {
        if (!plan_.Tient) return;
        if (n > r_) return Echec();
        const uint32_t dansPage = uint32_t(Nombre() % r_);
        const uint32_t cible = n == r_ ? (dansPage == 0 ? 0 : r_) : n;
        if (dansPage > cible) return Echec();
        for (uint32_t i = dansPage; i < cible; ++i) plan_.Lignes.push_back(Vide());
    }
    // Appends a letter as new rows. The size test comes before the loop, so a letter is laid whole
    // or the plan fails; it is not split over two pages.
    void EcrireGauche(const std::vector<DemiLigneCourrier>& lignes) {
        if (!plan_.Tient) return;
        if (Nombre() % r_ + lignes.size() > r_) return Echec();
        for (const DemiLigneCourrier& d : lignes) {
            LigneMotDePasseProfKorvi l = Vide();
            l.EtiquetteGauche.Affecter(d.Etiquette);
            l.TexteGauche.Affecter(d.Texte);
            l.GrasGauche = d.Gras ? 1 : 0;
            l.LignesEnPlusGauche = d.LignesEnPlus;
            plan_.Lignes.push_back(l);
        }
    }
    // Dans la moitié droite des lignes déjà posées à partir de `depuis` (à partir de 0), sans en ajouter.
    void EcrireDroite(const std::vector<DemiLigneCourrier>& lignes, size_t depuis) {
        if (!plan_.Tient) return;
        // The right-hand letter can use only rows that exist already, so the left-hand letter and
        // its padding must have been laid first.
        if (depuis + lignes.size() > Nombre()) return Echec();
        for (size_t i = 0; i < lignes.size(); ++i) {
            LigneMotDePasseProfKorvi& l = plan_.Lignes[depuis + i];
            l.EtiquetteDroite.Affecter(lignes[i].Etiquette);
            l.TexteDroite.Affecter(lignes[i].Texte);
            l.GrasDroite = lignes[i].Gras ? 1 : 0;
            l.LignesEnPlusDroite = lignes[i].LignesEnPlus;
        }
    }

private:
    static LigneMotDePasseProfKorvi Vide() {
        return LigneMotDePasseProfKorvi{};
    }
    // Empties the plan as well as marking it, so that a caller gets no half-laid letters. Tient
    // stays false afterwards, which turns later calls into no-ops.
    void Echec() {
        plan_.Lignes.clear();
        plan_.Tient = false;
    }
    uint32_t r_;
    PlanCourriers plan_;
};

std::string Ansi(const QString& s) { return win::FromQString(s); }

} // namespace

// Builds the half rows of one letter. A half row with extra lines must be followed by at least as
// many blanks, because its wrapped text is drawn over them. With a password and an address the
// letter takes 14 rows, or 15 when printed four to a page.
std::vector<DemiLigneCourrier> LignesCourrier(const CourrierProfesseur& c, const std::string& adresse, bool quatreParPage) {
    std::vector<DemiLigneCourrier> v;
    auto texte = [&v](const std::string& t, bool gras = false, int32_t enPlus = 0) { v.push_back({kEtiquetteTexte, t, gras, enPlus}); };
    auto vide = [&v](int n) {
        for (int i = 0; i < n; ++i) v.push_back({});
    };
    const std::string attention = TraduireCle("EcnImpMotDePasseProfKorviALAttentionDe");
    // Example: a 30-character name with a 20-character short name prints the opening words and the
    // short name; with a 28-character short name, that name stands alone. Lengths are those of the
    // stored string, in bytes.
    if (quatreParPage && c.Nom.size() > 25) {
        // la colonne étroite : le nom court, seul quand il reste trop long pour suivre le début
        texte((c.NomCourt.size() < 26 ? attention + " " + c.NomCourt : c.NomCourt) + ",");
    } else {
        texte(attention + " " + c.Nom + ",");
    }
    vide(1);
    texte(TraduireCle("EcnImpMotDePasseProfKorviVeuillezTrouverLesCodes"), false, 1);
    vide(2);
    texte(TraduireCle("EcnImpMotDePasseProfKorviCodesInternet"), true, 1);
    vide(1);
    texte(TraduireCle("EcnImpMotDePasseProfKorviIdentifiant") + " " + c.Identifiant);
    // No blank takes the place of a missing password or address, so the letter simply becomes one
    // row shorter.
    if (!c.MotDePasse.empty()) texte(TraduireCle("EcnImpMotDePasseProfKorviMotDePasse") + " " + c.MotDePasse);
    if (!adresse.empty()) texte(TraduireCle("EcnImpMotDePasseProfKorviAdresseSite") + " " + adresse);
    vide(1);
    // The narrow column gives this sentence two extra lines instead of one; the blanks that follow
    // grow by the same number and keep the closing line clear of it.
    texte(TraduireCle("EcnImpMotDePasseProfKorviCodesObligatoires"), false, quatreParPage ? 2 : 1);
    vide(quatreParPage ? 2 : 1);
    v.push_back({kEtiquetteFin, TraduireCle("EcnImpMotDePasseProfKorviCHefEtablissement")});
    return v;
}

// Lays the letters in order and pads after each one up to the start of the next slot. The result
// depends on the rows per page, so a plan is valid only for the page height it was computed with.
PlanCourriers PlacerCourriers(const std::vector<CourrierProfesseur>& courriers, const std::string& adresse, uint32_t parPage,
                              uint32_t lignesParPage) {
    parPage = ParPageValide(parPage);
    const uint32_t r = lignesParPage;
    TPoseCourriers pose(r);
    // First row of the latest left-hand letter, kept between two turns of the loop so that the
    // next letter can be written beside it.
    size_t notee = 0;
    for (size_t i = 0; i < courriers.size() && pose.Plan().Tient; ++i) {
        const uint32_t k = uint32_t(i) + 1;
        const std::vector<DemiLigneCourrier> lignes = LignesCourrier(courriers[i], adresse, parPage == 4);
        switch (parPage) {
        case 1:
            // An eighth of the page is left blank above a single letter: 5 rows when r = 40.
            // Padding to r afterwards puts the next teacher on a new page.
            pose.AllerA(r / 8);
            pose.EcrireGauche(lignes);
            pose.AllerA(r);
            break;
        case 2:
            pose.EcrireGauche(lignes);
            // The first slot is made taller than half: with r = 40 the second letter starts after
            // 25 rows and has 15 left for itself.
            pose.AllerA(k % 2 == 1 ? r / 2 + 5 : r);
            break;
        case 3:
            pose.EcrireGauche(lignes);
            // With r = 60 the slots end at rows 23, 46 and 60, so the third letter has exactly 14
            // rows, the height of a full letter.
            pose.AllerA(k % 3 == 1 ? r / 3 + 3 : k % 3 == 2 ? 2 * r / 3 + 6 : r);
            break;
        default:
            // Odd letters go left and even ones right. Padding is done right after the left
            // letter, before its neighbour is written, so the right letter finds its rows ready
            // and adds none; an odd last letter leaves the right half empty.
            if (k % 2 == 1) {
                notee = pose.Nombre();
                pose.EcrireGauche(lignes);
                pose.AllerA(k % 4 == 1 ? r / 2 + 5 : r);
            } else {
                pose.EcrireDroite(lignes, notee);
            }
            break;
        }
    }
    // Plan() returns a reference to a member, so without the move the whole row vector would be
    // copied.
    return std::move(pose.Plan());
}

// Finds the minimum by running the real placement on made-up letters, so it follows any change to
// the letter or its slots. One-letter names are enough, since a name's length does not change the
// number of rows.
uint32_t LignesParPageMinCourriers(uint32_t parPage, const std::string& adresse) {
    parPage = ParPageValide(parPage);
    // le courrier le plus haut : mot de passe et adresse, autant que la page en tient ; le plus grand
    // nombre de lignes qui ne suffit pas, plus un, pour qu'au-dessus toute page convienne
    const std::vector<CourrierProfesseur> pleins(parPage, CourrierProfesseur{"N", "N", "I", "P"});
    constexpr uint32_t kLignesParPageMax = 1000;
    // Goes down from the top and stops at the first height that fails. With an address and two
    // letters a page, 37 rows leave 37 - 23 = 14 for the second letter, which fits; 36 leave 13,
    // so the result is 37.
    for (uint32_t r = kLignesParPageMax; r >= 1; --r)
        if (!PlacerCourriers(pleins, adresse, parPage, r).Tient) return r + 1;
    return 1;
}

// ---- La fiche -------------------------------------------------------------------------------------

TFicheImpMotDePasseProfKorvi::TFicheImpMotDePasseProfKorvi(QWidget* owner)
    : TFicheImpMotDePasseProfKorvi(DemandeListeProfesseurs(), owner) {}

// The request is kept const for the life of the form: the counts shown and the rows printed both
// start from it.
TFicheImpMotDePasseProfKorvi::TFicheImpMotDePasseProfKorvi(DemandeImpLignes<LigneTriProfesseur> demande, QWidget* owner)
    : TForm(owner), Demande(std::move(demande)) {
    setObjectName("FicheImpMotDePasseProfKorvi");
    SetCaption(TraduireCle("EcnImpMotDePasseProfKorviMotsdePasseDesProfesseurs"));
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1,
                                              {.Ressources = true, .SansOptionsDeListe = true, .TailleMin = 10, .TailleMax = 10});
    TQRVCLImprimante& p = *QRVCLImprimante1;
    p.SetMiseEnPageAffichage(false);
    p.SetMargesAffichage(false);
    p.SetPoliceAffichage(false);
    p.SetEnteteAffichage(false);
    p.SetPiedAffichage(false);
    p.SetContenu_Affichage(false);

    PanneauCourriers = vcl::Child<QWidget>(this, "PanneauCourriers").Bounds(0, 0, 440, 120);
    PanneauCourriers->hide();
    GroupMDPParPage = vcl::Child<QGroupBox>(PanneauCourriers, "GroupMDPParPage").Bounds(0, 0, 440, 46);
    MDP1 = vcl::Child<QRadioButton>(GroupMDPParPage, "MDP1").Bounds(20, 20, 60, 18);
    MDP2 = vcl::Child<QRadioButton>(GroupMDPParPage, "MDP2").Bounds(120, 20, 60, 18);
    MDP3 = vcl::Child<QRadioButton>(GroupMDPParPage, "MDP3").Bounds(220, 20, 60, 18);
    MDP4 = vcl::Child<QRadioButton>(GroupMDPParPage, "MDP4").Bounds(320, 20, 60, 18);
    int n = 1;
    for (QRadioButton* b : {MDP1, MDP2, MDP3, MDP4}) {
        b->setText(QString::number(n++));
        // Qt emits toggled for the button that goes off as well as for the one that comes on;
        // reacting only to the latter runs MDPClick once per change.
        QObject::connect(b, &QRadioButton::toggled, [this](bool coche) {
            if (coche) MDPClick();
        });
    }
    GroupBoxAdresseDuSite = vcl::Child<QGroupBox>(PanneauCourriers, "GroupBoxAdresseDuSite").Bounds(0, 52, 440, 64);
    LabelAdresseDuSite = vcl::Child<QLabel>(GroupBoxAdresseDuSite, "LabelAdresseDuSite").Bounds(10, 18, 420, 16);
    LabelPrefixeSite = vcl::Child<QLabel>(GroupBoxAdresseDuSite, "LabelPrefixeSite").Bounds(10, 38, 50, 18);
    EditAdresseDuSite = vcl::Child<QLineEdit>(GroupBoxAdresseDuSite, "EditAdresseDuSite").Bounds(60, 36, 370, 22);
    EditAdresseDuSite->setMaxLength(int(kLongueurAdresseMax));
    // textChanged is also emitted when code sets the text, which is why FormShow puts the address
    // back after filling the box.
    QObject::connect(EditAdresseDuSite, &QLineEdit::textChanged, [this](const QString&) { EditAdresseDuSiteChange(); });

    RelierFicheImpression(this);
    // An unusable list does not stop the construction: the reason is left in Erreur for whoever
    // opens the form.
    if (!UniteProfesseurs().Table() || ProfesseursCompterNonHistoriques() == 0)
        Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteEcnImpMotDePasseProfKorvi = this;
}

// Clears the pointer only if it still designates this form, so that destroying an older form does
// not forget a newer one.
TFicheImpMotDePasseProfKorvi::~TFicheImpMotDePasseProfKorvi() {
    if (OuverteEcnImpMotDePasseProfKorvi == this) OuverteEcnImpMotDePasseProfKorvi = nullptr;
}

void TFicheImpMotDePasseProfKorvi::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    GroupMDPParPage->setTitle(AnsiToQString(" " + TraduireCle("EcnImpMotDePasseProfKorviNombreDeProfesseursParPage") + " "));
    GroupBoxAdresseDuSite->setTitle(AnsiToQString(" " + TraduireCle("TvlRepImpressionContenu") + " "));
    LabelAdresseDuSite->setText(AnsiToQString(TraduireCle("EcnImpMotDePasseProfKorviAdresseDuSite")));
    LabelPrefixeSite->setText(AnsiToQString(TraduireCle("EcnImpMotDePasseProfKorviPrefixeSite")));
    OuvrirPanneauImpression(*this, p, 479, 331, TraduireCle("EcnImpMotDePasseProfKorviMotsdePasseDesProfesseurs"));
    // la première page de réglages cachée : le nombre par page et l'adresse seuls, sur celle des options
    p.AjouterControleOptions(PanneauCourriers);
    p.Onglets->setTabVisible(p.Onglets->indexOf(p.OngletMiseEnPage), false);
    p.Onglets->setCurrentWidget(p.OngletOptions);
    ChargerPanneauImpression(p, kOptionsEcnImpMotDePasseProfKorvi);
    const TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes(kOptionsEcnImpMotDePasseProfKorvi);
    // The options may be absent, in which case one letter per page and the establishment's address
    // are used.
    NombreMDPParPage = ParPageValide(o ? o->LireCardinal(kOptionNombreMDPParPage, 1) : 1);
    std::string adresse;
    if (o) o->LireChaine(kOptionTxtAdresseDuSite, AdministrationEcrans.AdresseHttpEtablissement(), adresse);
    else adresse = AdministrationEcrans.AdresseHttpEtablissement();
    AdresseDuSite = adresse.substr(0, kLongueurAdresseMax);
    p.SetSelectionPortrait(true);
    p.SetBandeauTitreAffichage(false);
    QRadioButton* const boutons[] = {MDP1, MDP2, MDP3, MDP4};
    // Checking the button fires MDPClick, which stores the same number again.
    boutons[NombreMDPParPage - 1]->setChecked(true);
    // Filling the box runs EditAdresseDuSiteChange, which overwrites AdresseDuSite with text
    // converted to Qt and back. The copy restores the loaded value, so merely opening the form
    // does not alter it.
    const std::string garde = AdresseDuSite;
    EditAdresseDuSite->setText(AnsiToQString(garde));
    AdresseDuSite = garde;
    DefinirNombresLignes(p, SourceListeProfesseurs(Demande));
}

// The node is emptied before anything is written, since emptying it later would drop the settings
// just saved. When there is no node, nothing is kept.
void TFicheImpMotDePasseProfKorvi::FormClose() {
    TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes(kOptionsEcnImpMotDePasseProfKorvi);
    if (!o) return;
    // rien d'autre que les réglages du panneau, le nombre par page et l'adresse : jamais un mot de passe
    o->Vider();
    QRVCLImprimante1->SauverProprietes(o);
    TValeur v;
    ConstruireValeurCardinal(NombreMDPParPage, v);
    o->Ajouter(kOptionNombreMDPParPage, v);
    ConstruireValeurChaine(AdresseDuSite, v);
    o->Ajouter(kOptionTxtAdresseDuSite, v);
}

void TFicheImpMotDePasseProfKorvi::QRVCLImprimante1InitialiserLesParametres() {
    QRVCLImprimante1->SetSelectionPortrait(true);
    QRVCLImprimante1->SetDateAffichage(false);
    EnteteSansPiedImpression(*QRVCLImprimante1, false, "");
}

void TFicheImpMotDePasseProfKorvi::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

// Rereads the four buttons rather than being told which one changed. They share a parent, so Qt
// keeps at most one checked, and with none checked the number stays as it was.
void TFicheImpMotDePasseProfKorvi::MDPClick() {
    QRadioButton* const boutons[] = {MDP1, MDP2, MDP3, MDP4};
    for (uint32_t i = 0; i < 4; ++i)
        if (boutons[i]->isChecked()) NombreMDPParPage = i + 1;
}

void TFicheImpMotDePasseProfKorvi::EditAdresseDuSiteChange() {
    // The box limits Qt characters, whereas this cut counts the bytes of the converted text; both
    // are needed to hold the limit.
    AdresseDuSite = Ansi(EditAdresseDuSite->text()).substr(0, kLongueurAdresseMax);
}

// The number per page must not change between the minimum computed here and the layout done by
// Remplir, as both read the same two fields.
bool TFicheImpMotDePasseProfKorvi::Imprimer(bool apercu) {
    // une fiche restée ouverte après la perte du droit n'imprime rien
    if (!AdministrationEcrans.EstAdministrateur() || !AdministrationEcrans.AutoriseImpressions()) return false;
    const bool quatre = NombreMDPParPage == 4;
    // Two columns need more of the sheet's width, hence the narrower side margins;
    // QRVCLReport1DefinirColonne derives its widths from them.
    QRVCLReport1.SetLeftMargin(quatre ? 10 : 20);
    QRVCLReport1.SetRightMargin(quatre ? 10 : 20);
    QRVCLReport1.SetTopMargin(10);
    QRVCLReport1.SetBottomMargin(10);
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnImpMotDePasseProfKorviTitreDocument");
    p.LignesFixes = 0;
    // un courrier plus haut que sa case : le message, rien d'imprimé
    p.LignesParPageMin = LignesParPageMinCourriers(NombreMDPParPage, AdresseDuSite);
    p.Remplir = [this](uint32_t lignesParPage) { Remplir(lignesParPage); };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

// The letters, with their passwords, are local to this call; what outlives it are the rows poured
// into lignes_.
void TFicheImpMotDePasseProfKorvi::Remplir(uint32_t lignesParPage) {
    std::vector<CourrierProfesseur> courriers;
    for (const LigneTriProfesseur& l : LignesAImprimer(SourceListeProfesseurs(Demande), RessourceCochee(*QRVCLImprimante1))) {
        // The name, login and password readers work on the current teacher record, so they must
        // run inside this callback, while the table stands on that teacher.
        SurEnregistrement(UniteProfesseurs(), l.Professeur, [&] {
            // un mot de passe masqué n'a pas de courrier
            if (ProfesseurMotDePasseMasque()) return;
            courriers.push_back({FormaterNomProfesseurCourant(true, 2), FormaterNomProfesseurCourant(true, 3),
                                 LireLoginProfesseurCourant(), LireMotDePasseAfficheProfesseurCourant()});
        });
    }
    const PlanCourriers plan = PlacerCourriers(courriers, AdresseDuSite, NombreMDPParPage, lignesParPage);
    if (plan.Tient) lignes_.Verser(plan.Lignes);
}

// Rebuilds the columns of the band from the current margins and number of letters. Old columns are
// freed first, otherwise each call would add to them.
void TFicheImpMotDePasseProfKorvi::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    const double w = (QRVCLReport1.PageWidth() - QRVCLReport1.LeftMargin() - QRVCLReport1.RightMargin()) * 10;
    auto dessiner = [this](bool droite) {
        return [this, droite](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
            if (etat.LigneTitre || !etat.LigneLue || !lignes_.Existe()) return;
            const LigneMotDePasseProfKorvi& l = lignes_.Courante();
            const std::string etiquette = (droite ? l.EtiquetteDroite : l.EtiquetteGauche).Texte();
            // A blank row must paint nothing at all: it may lie under the wrapped text of the row
            // above, which a white background would cover.
            if (etiquette.empty()) return;
            const std::string texte = (droite ? l.TexteDroite : l.TexteGauche).Texte();
            const int32_t enPlus = std::max<int32_t>(0, droite ? l.LignesEnPlusDroite : l.LignesEnPlusGauche);
            TRect cellule = rect;
            // Stretches the cell over the extra rows: a text on row 7 with one extra line fills
            // rows 7 and 8.
            b.CalculerPositionLignes(cellule, ligne, ligne + enPlus);
            b.RemplirFondCellule(c, cellule, clWhite, false);
            b.DefinirPoliceCellule(c, clBlack, (droite ? l.GrasDroite : l.GrasGauche) ? fsBold : 0);
            // The canvas is shared with the other cells, so its text mode is put back as it was
            // found.
            const bool transparent = c.TransparentText;
            c.TransparentText = true;
            if (etiquette == kEtiquetteFin) {
                TRect bas = rect;
                b.CalculerPositionLignes(bas, ligne + 1, ligne + 1);
                // DT_VCENTER works only together with DT_SINGLELINE. DT_NOPREFIX, here and below,
                // prints an ampersand as it is; without it a password containing one would come
                // out wrong.
                c.DrawText(texte, bas, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            } else {
                c.DrawText(texte, cellule, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
            }
            c.TransparentText = transparent;
        };
    };
    // The three shares add up to the full width: for w = 1900 they are 893, 114 and 893. The
    // middle column draws nothing and serves as a gutter.
    if (NombreMDPParPage == 4) {
        bande->AjouterColonneMethode(0, 0, 0.47 * w, dessiner(false));
        bande->AjouterColonneMethode(0, 0, 0.06 * w, [](TQRVCLBande&, int32_t, const TEtatLigne&, TCanvas&, TRect&) {});
        bande->AjouterColonneMethode(0, 0, 0.47 * w, dessiner(true));
    } else {
        bande->AjouterColonneMethode(0, 0, 0.8 * w, dessiner(false));
    }
}

bool TFicheImpMotDePasseProfKorvi::QRVCLReport1Lire(uint32_t ligne) {
    // Positions lignes_ on the requested row; the drawing closures then read it through
    // Courante().
    lignes_.Lire(ligne);
    return false;
}

// ---- La commande ----------------------------------------------------------------------------------

bool CommandeMotsDePasseProfKorviActive() {
    if (!AdministrationEcrans.EstAdministrateur() || !AdministrationEcrans.AutoriseImpressions()) return false;
    if (!UniteProfesseurs().Table()) return false;
    const EtatEcransImpression e = LireEtatEcransImpression();
    return e.Onglet == kOngletDonnees && (e.Vue == kVueRessourceAucune || e.Vue == kVueRessourceProfesseurs) &&
           !e.MaitreDeStageAffiche && e.PageDonnees == kPageProfesseurs && e.PageProfesseur == kPageListeProfesseurs;
}

bool OuvrirImpressionMotsDePasseProfKorvi() {
    // les mots de passe en clair : à un administrateur qui peut imprimer, d'où que l'appel vienne
    if (!AdministrationEcrans.EstAdministrateur() || !AdministrationEcrans.AutoriseImpressions()) return false;
    return OuvrirFicheImpression<TFicheImpMotDePasseProfKorvi>(DemandeListeProfesseurs());
}

void InitialiserImpMotDePasseProfKorvi() {
    OuverteEcnImpMotDePasseProfKorvi = nullptr;
    // The last function passed decides whether the command is enabled. The action drops the result
    // of the opening, so a refusal is silent here.
    RegistreCoquille().AjouterCommande({kCmdImprimerDocSpecial, "EcnMenusCmdImprimerDocSpecial", "MenuFichier", 10, 0, -1,
                                        1u << kOngletDonnees, [](int32_t) { OuvrirImpressionMotsDePasseProfKorvi(); },
                                        CommandeMotsDePasseProfKorviActive});
}

void FinaliserImpMotDePasseProfKorvi() {
    // Closes a form left open before the pointer is reset, since the pointer is the only way to
    // reach it here.
    if (OuverteEcnImpMotDePasseProfKorvi) OuverteEcnImpMotDePasseProfKorvi->Close();
    OuverteEcnImpMotDePasseProfKorvi = nullptr;
}

} // namespace tvl
