/*
 * Prints tables of averages for classes or groups, either one table per resource or a single table
 * comparing several. A request copied from the screen says what to print; options are stored
 * separately for the two modes and reloaded on a change. Remplir points the global averages state
 * at a local one, builds and sorts each table, and turns it into rows and a page plan. The report
 * then asks for the columns page by page from that plan, and Peindre draws a cell from the kind of
 * its row and column. A guard then restores the screen's global state.
 */
#include "printouts/results/EcnImpResultatClasseMoyenne.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <utility>

#include "basefile/EnteteBase.h"
#include "basefile/FichiersAnnexes.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "print/engine/VclQrBande.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "printouts/results/OutilsImpResultats.h"
#include "results/core/CombosImpressionMoyennes.h"
#include "results/core/OptionsTableauMoyennes.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TableauMoyennes.h"
#include "tables/notes/TableauResultats.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

namespace {

using namespace vcl;

// These two keys serve twice: as the names of the stored option trees and as the names under which
// the two printouts are registered at the end.
constexpr const char* kCleImpClasseMoyenne = "impResultatClasseMoyenne";
constexpr const char* kCleImpGroupeMoyenne = "impResultatGroupeMoyenne";
constexpr const char* kTitreImpMoyennes = "EcnAffResultatGroupeClasseMoyenneMoyGen";
constexpr const char* kOptNomsProfImpMoyennes = "BImprimerNomProf";
constexpr const char* kOptMoyGenImpMoyennes = "BImprimerMoyGenerale";
constexpr const char* kOptAlternerImpMoyennes = "BAlternerCouleurFond";
constexpr const char* kOptElargirImpMoyennes = "BElargirColonnes";
// Stores the position in the combo, from 0, not the number of columns: 9 stands for ten columns a
// page.
constexpr const char* kOptColonnesImpMoyennes = "IdxCBoxNbMaxColParPage";
constexpr uint8_t kTousBordsImpMoyennes = bcGauche | bcBas | bcDroite | bcHaut;
// A TColor keeps blue in the high byte and red in the low one: 0x00DFBFFF is red FF, green BF,
// blue DF. The silver is also the one background that black-and-white printing lets through.
constexpr uint32_t kArgentImpMoyennes = 0x00C0C0C0, kRoseImpMoyennes = 0x00DFBFFF;
// Les lignes de titre d'une page.
constexpr uint32_t kLignesTitreImpMoyennes = 8;

TFicheImpResultatMoyennes* OuverteImpMoyennes = nullptr;

// Les genres de colonne d'une bande.
enum : int { kColLibelleImpMoy = 1, kColRangImpMoy = 2, kColClasseImpMoy = 3, kColMoyenneImpMoy = 4, kColMatiereImpMoy = 5 };


// Translates the style bits of a table cell into VCL font styles; bits other than bold and italic
// are dropped.
TFontStyles StyleImpMoyennes(uint8_t style) {
    TFontStyles s = 0;
    if (style & kStyleGras) s |= fsBold;
    if (style & kStyleItalique) s |= fsItalic;
    return s;
}

// Ce que la vue des moyennes montre à côté du tableau : ses ressources choisies, dans l'ordre de la
// sélection.
std::vector<uint32_t> SelectionMoyennesEcran(bool groupes) {
    return SelectionRessources[groupes ? kVueRessourceGroupes : kVueRessourceClasses].OrdreSelection();
}

// Un professeur connecté n'imprime que les classes qu'il voit.
void GarderClassesDuProfesseur(std::vector<uint32_t>& classes) {
    // Without an individual teacher signed in, the list is left as it is.
    if (!ProfesseurIndividuelConnecte()) return;
    std::erase_if(classes, [](uint32_t c) { return !AdministrationEcrans.AutoriseProfVoirClasse(ProfesseurConnecte, c); });
}

// Et les groupes où il enseigne : ceux d'un de ses services.
void GarderGroupesDuProfesseur(std::vector<uint32_t>& groupes) {
    if (!ProfesseurIndividuelConnecte())
        return;
    std::erase_if(groupes, [](uint32_t g) { return !ProfesseurEnseigneDansGroupe(ProfesseurConnecte, g); });
}

void GarderRessourcesDuProfesseur(std::vector<uint32_t>& ressources, bool groupes) {
    if (groupes)
        GarderGroupesDuProfesseur(ressources);
    else
        GarderClassesDuProfesseur(ressources);
}

// Les réglages de l'écran que les lignes suivent le temps d'un passage, remis ensuite.
struct GardeEtatImpMoyennes {
    // The members read the globals as the guard is built, so it must be declared before any of
    // them is changed. It saves pointers, not what they point to.
    TEtatTableauMoyennes* moyennes = EtatTableauMoyennesCourant;
    TEtatTableauResultats* colonnes = EtatTableauResultatsCourant;
    bool rang = RangMoyennesAffiche;
    ~GardeEtatImpMoyennes() {
        EtatTableauMoyennesCourant = moyennes;
        EtatTableauResultatsCourant = colonnes;
        RangMoyennesAffiche = rang;
    }
};

} // namespace

// ---- Le document et la demande -----------------------------------------------------------------

void TDocumentLignesMoyennes::Creer() {
    // The rows of an earlier pass go first, so a second print from the same form does not start on
    // the old table.
    Liberer();
    LignesImpressionCreer(table_);
}

bool TDocumentLignesMoyennes::Lire(uint32_t n) { return LireLigneImpressionMoyennes(table_, n); }

const TLigneImpressionMoyennes& TDocumentLignesMoyennes::Courante() const { return EnregistrementCourant<TLigneImpressionMoyennes>(table_); }

// Takes a copy of what the screen shows, so the form keeps working from fixed values while it is
// open. With no current averages state, the sort column, the sub-services and the built flag keep
// the defaults of DemandeImpMoyennes.
DemandeImpMoyennes DemandeMoyennesEcran(bool groupes) {
    DemandeImpMoyennes d;
    d.Groupes = groupes;
    d.Selection = SelectionMoyennesEcran(groupes);
    GarderRessourcesDuProfesseur(d.Selection, groupes);
    const OptionsTableauMoyennes& o = OptionsTableauMoyennesCourantes;
    d.Classement = o.AfficherClassement;
    d.Options.Mediane = o.AfficherNoteMediane;
    d.Options.PlusHaute = o.AfficherNoteHaute;
    d.Options.PlusBasse = o.AfficherNoteBasse;
    d.Options.CouleurAlternee = CouleurAlternanceLignes(true, Configuration.CouleurAlternance);
    if (const TEtatTableauMoyennes* e = EtatTableauMoyennesCourant) {
        d.ColonneTri = e->ColonneTri;
        d.SousServices = e->Colonnes.SousServices;
        // Remplir uses this flag to choose how many rows a page must have at least.
        d.ResultatsConstruits = e->Lignes != nullptr;
    }
    // Comes after the block above, which may have just set SousServices; placed earlier, the
    // options would carry the default.
    d.Options.SousServices = d.SousServices;
    return d;
}

// Serves both the counts shown on the panel and the printing itself, so the two share the same
// filtering. The list passes through the teacher's filter, then is sorted by name, whatever order
// the screen gave.
std::vector<uint32_t> RessourcesMoyennesAImprimer(const DemandeImpMoyennes& d, TRessourceImpression ressource) {
    std::vector<uint32_t> v;
    switch (ressource) {
    // The selection is already filtered when the request is made from the screen, but the form's
    // constructor accepts a request made elsewhere, hence the second filtering below.
    case TRessourceImpression::Selection: v = d.Selection; break;
    case TRessourceImpression::Extraction: v = d.Groupes ? GroupesExtraits() : ClassesExtraites(); break;
    // ce que le bouton compte : jamais la classe ni le groupe par défaut
    case TRessourceImpression::Tout: v = d.Groupes ? GroupesParNom() : ClassesParNom(); break;
    }
    GarderRessourcesDuProfesseur(v, d.Groupes);
    TrierSelectionParNom(v, d.Groupes);
    return v;
}

// ---- La fiche --------------------------------------------------------------------------------

TFicheImpResultatMoyennes::TFicheImpResultatMoyennes(DemandeImpMoyennes demande, QWidget* owner)
    : TForm(owner), Demande(std::move(demande)) {
    // The initialiser list has moved the parameter away, so the member is read from here on.
    setObjectName(Demande.Groupes ? "FicheImpResultatGroupeMoyenne" : "FicheImpResultatClasseMoyenne");
    // The title rows are ordinary rows of the table, painted by Peindre; the report keeps a single
    // fixed row, and Imprimer gives the same number to the pass.
    QRVCLReport1.LignesFixes = 1;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true, .TailleMin = 6, .TailleMax = 20});
    LabelChoixModeImpression = vcl::Child<QLabel>(this, "LabelChoixModeImpression");
    ComboBoxModeImpression = vcl::Child<QComboBox>(this, "ComboBoxModeImpression");
    GroupBoxOptionDeListe = vcl::Child<QGroupBox>(this, "GroupBoxOptionDeListe");
    GroupBoxOptionDeListe->resize(250, 120);
    LabelGestionColonnes = vcl::Child<QLabel>(GroupBoxOptionDeListe, "LabelGestionColonnes").Bounds(10, 18, 230, 18);
    LabelComboBoxGestionColonnes = vcl::Child<QLabel>(GroupBoxOptionDeListe, "LabelComboBoxGestionColonnes").Bounds(10, 40, 160, 18);
    ComboBoxNbMaxColParPage = vcl::Child<QComboBox>(GroupBoxOptionDeListe, "ComboBoxNbMaxColParPage").Bounds(175, 38, 60, 22);
    CheckBoxAlternerCouleurFondLigne = vcl::Child<QCheckBox>(GroupBoxOptionDeListe, "CheckBoxAlternerCouleurFondLigne").Bounds(10, 66, 230, 20);
    CheckBoxElargirColonnes = vcl::Child<QCheckBox>(GroupBoxOptionDeListe, "CheckBoxElargirColonnes").Bounds(10, 90, 230, 20);
    GroupBoxContenu = vcl::Child<QGroupBox>(this, "GroupBoxContenu");
    GroupBoxContenu->resize(250, 72);
    CheckBoxImprimeNomProf = vcl::Child<QCheckBox>(GroupBoxContenu, "CheckBoxImprimeNomProf").Bounds(10, 18, 230, 20);
    // Groups have no general average to offer: no box is made for them, and the code that uses the
    // pointer tests it first.
    if (!Demande.Groupes) CheckBoxImprimerMoyGenerale = vcl::Child<QCheckBox>(GroupBoxContenu, "CheckBoxImprimerMoyGenerale").Bounds(10, 42, 230, 20);
    // A combo signals changes made by code as well as by the user, which is why the fillings below
    // block its signals. The check boxes are wired to clicked, which setChecked does not emit.
    QObject::connect(ComboBoxModeImpression, &QComboBox::currentIndexChanged, this, [this](int) { ComboBoxModeImpressionChange(); });
    QObject::connect(ComboBoxNbMaxColParPage, &QComboBox::currentIndexChanged, this, [this](int) { ComboBoxNbMaxColParPageChange(); });
    QObject::connect(CheckBoxImprimeNomProf, &QCheckBox::clicked, [this] { CheckBoxImprimeNomProfClick(); });
    if (CheckBoxImprimerMoyGenerale) QObject::connect(CheckBoxImprimerMoyGenerale, &QCheckBox::clicked, [this] { CheckBoxImprimerMoyGeneraleClick(); });
    QObject::connect(CheckBoxAlternerCouleurFondLigne, &QCheckBox::clicked, [this] { CheckBoxAlternerCouleurFondLigneClick(); });
    QObject::connect(CheckBoxElargirColonnes, &QCheckBox::clicked, [this] { CheckBoxElargirColonnesClick(); });
    RelierFicheImpression(this);
    // Counts what the base holds, without looking at the selection or at what the teacher may see.
    const bool aucune = Demande.Groupes ? GroupesCompter() == 0 : ClassesCompterActives() == 0;
    if (aucune) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteImpMoyennes = this;
}

TFicheImpResultatMoyennes::~TFicheImpResultatMoyennes() {
    if (OuverteImpMoyennes == this) OuverteImpMoyennes = nullptr;
}

TFicheImpResultatClasseMoyenne::TFicheImpResultatClasseMoyenne(QWidget* owner) : TFicheImpResultatMoyennes(DemandeMoyennesEcran(false), owner) {}
TFicheImpResultatGroupeMoyenne::TFicheImpResultatGroupeMoyenne(QWidget* owner) : TFicheImpResultatMoyennes(DemandeMoyennesEcran(true), owner) {}

// The grade statistics come first: their tree replaces that of classes or groups, whatever Groupes
// says.
const char* TFicheImpResultatMoyennes::Cle() const {
    return Demande.Zentil ? "impResultatZentil" : Demande.Groupes ? kCleImpGroupeMoyenne : kCleImpClasseMoyenne;
}

// Depends on Comparatif at the time of the call, so the flag must have its right value before
// options are read or written. The two modes thus keep their own settings.
TProprietes* TFicheImpResultatMoyennes::ArbreMode() const {
    const char* sousArbre = Demande.Groupes ? (Comparatif ? "ComparatifDesGroupes" : "TableauParGroupe")
                                            : (Comparatif ? "ComparatifDesClasses" : "TableauParClasse");
    return SousArbreProprietes(ObtenirProprietesImpression().ObtenirProprietes(Cle()), sousArbre);
}

void TFicheImpResultatMoyennes::PreparerProprietes() {
    TProprietes* arbre = ObtenirProprietesImpression().ObtenirProprietes(Cle());
    if (!arbre) return;
    const char* mode = Demande.Groupes ? "EstTableauParGroupe" : "EstTableauParClasse";
    // The stored flag says the opposite of Comparatif. When the key is missing, the default true
    // gives the table mode, and the next line writes the flag down.
    Comparatif = !arbre->LireBooleen(mode, true);
    if (!arbre->Existe(mode)) arbre->AjouterBooleen(mode, !Comparatif);
    SousArbreProprietes(arbre, Demande.Groupes ? "ComparatifDesGroupes" : "ComparatifDesClasses");
    SousArbreProprietes(arbre, Demande.Groupes ? "TableauParGroupe" : "TableauParClasse");
}

void TFicheImpResultatMoyennes::ChargerOptions() {
    TProprietes* p = ArbreMode();
    QRVCLImprimante1->ChargerProprietes(p, false);
    // Set after the panel's properties are loaded, so the name held by the base wins over one
    // stored with them.
    QRVCLImprimante1->SetA_NomEtablissement(ParametresBaseCourante().NomImprime.Texte());
    const OptionsModeImpMoyennes defaut{.MoyenneGenerale = AdministrationEcrans.ImpressionMoyenneGeneraleAutorisee()};
    // The defaults go in first and stay in place when the tree is null.
    Options = defaut;
    if (p) {
        Options.NomsProfesseurs = p->LireBooleen(kOptNomsProfImpMoyennes, defaut.NomsProfesseurs);
        if (!Demande.Groupes) Options.MoyenneGenerale = p->LireBooleen(kOptMoyGenImpMoyennes, defaut.MoyenneGenerale);
        Options.AlternerCouleurFond = p->LireBooleen(kOptAlternerImpMoyennes, defaut.AlternerCouleurFond);
        Options.ElargirColonnes = p->LireBooleen(kOptElargirImpMoyennes, defaut.ElargirColonnes);
        // Held between 0 and 98, which stands for 1 to 99 columns: a stored 150 comes back as 98,
        // a stored -3 as 0.
        Options.IndexNombreColonnes = std::clamp(p->LireEntier(kOptColonnesImpMoyennes, defaut.IndexNombreColonnes), 0, 98);
    }
    if (Demande.Groupes) Options.MoyenneGenerale = false;
    // Filling the combo can move its current index. Without the blocker,
    // ComboBoxModeImpressionChange could run in the middle of the loading, save options and start
    // another load.
    const QSignalBlocker bloque(ComboBoxModeImpression);
    RemplirComboModesImpression(ComboBoxModeImpression, Comparatif ? 1 : 0);
    const QSignalBlocker bloqueNombres(ComboBoxNbMaxColParPage);
    RemplirComboNombres(ComboBoxNbMaxColParPage, Options.IndexNombreColonnes);
}

void TFicheImpResultatMoyennes::SauverOptions() {
    if (TProprietes* arbre = ObtenirProprietesImpression().ObtenirProprietes(Cle())) {
        TValeur v;
        ConstruireValeurBooleen(!Comparatif, v);
        // PreparerProprietes has made sure that this key exists, so it is modified here and not
        // added.
        arbre->Modifier(Demande.Groupes ? "EstTableauParGroupe" : "EstTableauParClasse", v);
    }
    TProprietes* p = ArbreMode();
    // Emptied even when there is no tree to write to: a plan made with earlier options must not
    // survive.
    Plan = {};
    if (!p) return;
    // The branch is cleared and written again in full, which is why the calls below can add keys
    // without testing for them.
    p->Vider();
    QRVCLImprimante1->SauverProprietes(p);
    p->AjouterBooleen(kOptNomsProfImpMoyennes, Options.NomsProfesseurs);
    if (!Demande.Groupes) p->AjouterBooleen(kOptMoyGenImpMoyennes, Options.MoyenneGenerale);
    p->AjouterBooleen(kOptAlternerImpMoyennes, Options.AlternerCouleurFond);
    p->AjouterBooleen(kOptElargirImpMoyennes, Options.ElargirColonnes);
    TValeur index;
    ConstruireValeurEntier(Options.IndexNombreColonnes, index);
    p->Ajouter(kOptColonnesImpMoyennes, index);
}

// The permission is asked again here, so a stored option alone never brings the general average
// onto paper.
bool TFicheImpResultatMoyennes::MoyenneGeneraleImprimee() const {
    return !Demande.Groupes && Options.MoyenneGenerale && AdministrationEcrans.ImpressionMoyenneGeneraleAutorisee();
}

// Carries Options into the controls, the reverse of the click handlers. When the general average
// is not permitted, the box is hidden and the option itself falls to false, so SauverOptions will
// store false too.
void TFicheImpResultatMoyennes::Synchroniser() {
    if (CheckBoxImprimerMoyGenerale) {
        const bool autorisee = AdministrationEcrans.ImpressionMoyenneGeneraleAutorisee();
        CheckBoxImprimerMoyGenerale->setVisible(autorisee);
        if (!autorisee) Options.MoyenneGenerale = false;
        const QSignalBlocker b(CheckBoxImprimerMoyGenerale);
        CheckBoxImprimerMoyGenerale->setChecked(Options.MoyenneGenerale);
    }
    for (auto [boite, valeur] : {std::pair{CheckBoxImprimeNomProf, Options.NomsProfesseurs}, std::pair{CheckBoxAlternerCouleurFondLigne, Options.AlternerCouleurFond},
                                 std::pair{CheckBoxElargirColonnes, Options.ElargirColonnes}}) {
        const QSignalBlocker b(boite);
        boite->setChecked(valeur);
    }
    // Teachers' names belong to the table mode alone. The option keeps its value while the box is
    // greyed, and AjouterTableau ignores it in a comparison.
    CheckBoxImprimeNomProf->setEnabled(!Comparatif);
    ActiverSelection();
    const QSignalBlocker b1(ComboBoxModeImpression);
    RemplirComboModesImpression(ComboBoxModeImpression, Comparatif ? 1 : 0);
    const QSignalBlocker b2(ComboBoxNbMaxColParPage);
    RemplirComboNombres(ComboBoxNbMaxColParPage, Options.IndexNombreColonnes);
}

void TFicheImpResultatMoyennes::ActiverSelection() { ActiverSelectionImp(*QRVCLImprimante1, Demande.Selection.size(), Comparatif); }

// The order matters: PreparerProprietes settles Comparatif, ChargerOptions then reads the branch
// of that mode, and Synchroniser copies the result into the boxes.
void TFicheImpResultatMoyennes::FormShow() {
    const int hauteur = Demande.Groupes ? 560 : 577;
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 495, hauteur,
                            TraduireCle(Demande.Groupes ? "EcnImpResultatGroupeMoyenneLblTitreFenetre" : "EcnImpResultatClasseMoyenneLblTitreFenetre"));
    constexpr int kHautModes = 30;
    LabelChoixModeImpression->setGeometry(8, 6, 150, 20);
    ComboBoxModeImpression->setGeometry(160, 4, 300, 22);
    // The panel gives up a strip of 30 pixels at the top for the choice of mode: of the 577 used
    // for classes, 547 remain.
    QRVCLImprimante1->setGeometry(0, kHautModes, 495, hauteur - kHautModes);
    PreparerProprietes();
    ChargerOptions();
    QRVCLImprimante1->AjouterControleMiseEnPage(GroupBoxOptionDeListe);
    QRVCLImprimante1->AjouterControleMiseEnPage(GroupBoxContenu);
    const DemandeImpMoyennes& d = Demande;
    QRVCLImprimante1->DefinirNombreSelection(int32_t(d.Selection.size()), true);
    // Counted through the function that feeds the printing, so the figure already leaves out what
    // the teacher may not see.
    QRVCLImprimante1->DefinirNombreExtraction(int32_t(RessourcesMoyennesAImprimer(d, TRessourceImpression::Extraction).size()), true);
    QRVCLImprimante1->DefinirNombreTout(int32_t(RessourcesMoyennesAImprimer(d, TRessourceImpression::Tout).size()), true);
    Synchroniser();
    GroupBoxOptionDeListe->setTitle(AnsiToQString(" " + TraduireCle("EcnImpNotesSaisieLblGBoxOptionDeListe") + " "));
    GroupBoxContenu->setTitle(AnsiToQString(" " + TraduireCle("EcnImpResultatClasseMoyenneLblGBoxContenu") + " "));
    LabelComboBoxGestionColonnes->setText(AnsiToQString(TraduireCle("EcnImpNotesSaisieLblNbMaxColParPage")));
    LabelGestionColonnes->setText(AnsiToQString(TraduireCle("EcnImpResultatClasseMoyenneLblUneColParMatiere")));
    LabelChoixModeImpression->setText(AnsiToQString(TraduireCle("EcnImpResultatClasseMoyenneLblChoixModeImpression")));
    CheckBoxAlternerCouleurFondLigne->setText(AnsiToQString(TraduireCle("EcnImpNotesSaisieLblCBoxAlternerCouleurFondLigne")));
    if (CheckBoxImprimerMoyGenerale) CheckBoxImprimerMoyGenerale->setText(AnsiToQString(TraduireCle("EcnImpResultatClasseMoyenneLblCBoxImprimerMoyGen")));
    CheckBoxImprimeNomProf->setText(AnsiToQString(TraduireCle("EcnImpResultatClasseMoyenneLblCBoxNomProfesseur")));
    CheckBoxElargirColonnes->setText(AnsiToQString(TraduireCle("EcnImpNotesSaisieLblCBoxElargirCol")));
    Plan = {};
}

void TFicheImpResultatMoyennes::FormClose() { SauverOptions(); }

void TFicheImpResultatMoyennes::ComboBoxModeImpressionChange() {
    const bool comparatif = ComboBoxModeImpression->currentIndex() == 1;
    // Choosing the current mode again changes nothing, so options are neither saved nor reloaded.
    if (comparatif == Comparatif) return;
    // Saved while Comparatif still has the old mode: once the flag is switched, ArbreMode leads to
    // the other branch and these options would overwrite the ones kept there.
    SauverOptions();
    Comparatif = comparatif;
    ChargerOptions();
    // les jumelles des groupes et des statistiques Zentil ne rafraîchissent pas leurs cases
    if (!Demande.Groupes && !Demande.Zentil) Synchroniser();
    ActiverSelection();
}

// A combo without a current entry answers -1, brought back to 0, that is one column a page.
void TFicheImpResultatMoyennes::ComboBoxNbMaxColParPageChange() { Options.IndexNombreColonnes = std::max(0, ComboBoxNbMaxColParPage->currentIndex()); }
void TFicheImpResultatMoyennes::CheckBoxImprimeNomProfClick() { Options.NomsProfesseurs = CheckBoxImprimeNomProf->isChecked(); }
void TFicheImpResultatMoyennes::CheckBoxImprimerMoyGeneraleClick() {
    if (CheckBoxImprimerMoyGenerale) Options.MoyenneGenerale = CheckBoxImprimerMoyGenerale->isChecked();
}
void TFicheImpResultatMoyennes::CheckBoxAlternerCouleurFondLigneClick() { Options.AlternerCouleurFond = CheckBoxAlternerCouleurFondLigne->isChecked(); }
void TFicheImpResultatMoyennes::CheckBoxElargirColonnesClick() { Options.ElargirColonnes = CheckBoxElargirColonnes->isChecked(); }

void TFicheImpResultatMoyennes::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle(Demande.Zentil ? "EcnImpResultatZentilTitrePage" : kTitreImpMoyennes));
    QRVCLImprimante1->SetSelectionPortrait(true);
}

void TFicheImpResultatMoyennes::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

uint32_t TFicheImpResultatMoyennes::NombreChoisi() const {
    return uint32_t(RessourcesMoyennesAImprimer(Demande, RessourceCochee(*QRVCLImprimante1)).size());
}

MesuresImpressionMoyennes TFicheImpResultatMoyennes::Mesures() const {
    const TQRVCLReport& r = QRVCLReport1;
    // A digit width under 1 counts as 1, so the column computation does not receive zero.
    return {r.PageWidth() - r.LeftMargin() - r.RightMargin(), std::max(1.0, r.LargeurChiffre), r.HauteurLigne};
}

// Une colonne de matière au moins à côté des colonnes fixes ; sans elle, aucune colonne n'est
// déclarée et le rapport le dit.
bool TFicheImpResultatMoyennes::ColonnesTiennent() const {
    TypeInfosColonnes info;
    bool tient = true;
    // The rank flag is a global that the screen uses too: it is set as the print wants it for this
    // one computation and put back straight after.
    const bool rang = RangMoyennesAffiche;
    RangMoyennesAffiche = !Comparatif && Demande.Classement;
    CalculerColonnesImpression(Mesures(), info, MoyenneGeneraleImprimee(), tient, Comparatif);
    RangMoyennesAffiche = rang;
    return tient;
}

bool TFicheImpResultatMoyennes::Imprimer(bool apercu) {
    DernierPassage = {};
    Plan = {};
    ColonnesDeclarees.clear();
    // With a single class or group chosen there is nothing to compare: a message appears, no pass
    // is started and DernierPassage stays empty.
    if (Comparatif && NombreChoisi() < 2) {
        AfficherMessage(true, TraduireCle(Demande.Groupes ? "EcnImpResultatGroupeMoyenneComparatifDeuxGroupes" : "EcnImpResultatClasseMoyenneComparatifDeuxClasses"),
                        "", gmSimple, mbOK);
        return false;
    }
    TQRVCLReport& r = QRVCLReport1;
    // Read once, because building the rows and painting them must agree on black and white for the
    // whole pass.
    noirEtBlanc_ = QRVCLImprimante1->ImprimerNoirEtBlanc();
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle(Demande.Zentil ? "EcnImpResultatZentilTitrePage" : kTitreImpMoyennes);
    p.LignesFixes = 1;
    p.Remplir = [this](uint32_t parPage) { Remplir(parPage); };
    DernierPassage = LancerPassageImpression(*this, r, apercu, Document(), p);
    return DernierPassage.Imprime;
}

void TFicheImpResultatMoyennes::CommencerPassage(uint32_t) { Plan = {}; }

// Adds the rows of one table to lignes_ and its pages to Plan, from the averages built just
// before. Remplir must therefore have run TableauMoyennesConstruire for the same resources.
void TFicheImpResultatMoyennes::AjouterTableau(const std::vector<uint32_t>& t) {
    DemandeLignesMoyennes dl;
    dl.Selection = t;
    dl.CouleursAlternees = Options.AlternerCouleurFond;
    dl.RepartirColonnes = Options.ElargirColonnes;
    dl.Comparatif = Comparatif;
    dl.NomsProfesseurs = Options.NomsProfesseurs && !Comparatif;
    dl.NoirEtBlanc = noirEtBlanc_;
    dl.Mesures = Mesures();
    dl.Options = Demande.Options;
    TypeInfosColonnes info;
    bool tient = true;
    // The answer in tient is not read afterwards: ColonnesTiennent has put the question before any
    // table is built.
    CalculerColonnesImpression(dl.Mesures, info, MoyenneGeneraleImprimee(), tient, Comparatif);
    // au plus ce que l'utilisateur a choisi, ce qui tient, et les 40 cellules d'une ligne
    info.ColonnesParPage = std::min({info.ColonnesParPage, uint32_t(Options.IndexNombreColonnes) + 1, kColonnesImpressionMoyennes});
    // With position 9 chosen in the combo and room for 14 columns, info arrives here with min(14,
    // 10, 40) = 10 columns a page.
    ConstruireLignesImpressionMoyennes(dl, Plan, info, lignes_.Table());
}

void TFicheImpResultatMoyennes::Remplir(uint32_t R) {
    // At least 1 is kept for the plan; the tests below use R itself and refuse a page that is too
    // short.
    lignesParPage_ = std::max(1u, R);
    CommencerPassage(lignesParPage_);
    const DemandeImpMoyennes& d = Demande;
    // la place : les lignes de titre et de pied d'un tableau
    {
        GardeEtatImpMoyennes garde;
        // the grade-statistics table has no footer rows: with its results built, 8 rows a page do
        const bool court = d.Zentil ? !d.ResultatsConstruits && R < 13
                                    : d.ResultatsConstruits ? R < NombreLignesPied(Comparatif, d.Options) + 8 : R < 13;
        // A refusal leaves the pass without rows. For ordinary averages with results built and 6
        // footer rows, 6 + 8 = 14 rows are needed, so 13 is refused; without built results, 13 is
        // enough.
        if (R < 8 || court) return;
    }
    if (!ColonnesTiennent()) return;
    const std::vector<uint32_t> ensemble = RessourcesMoyennesAImprimer(d, RessourceCochee(*QRVCLImprimante1));
    std::vector<std::vector<uint32_t>> tableaux;
    // Three classes give one table of three in a comparison, otherwise three tables of one class
    // each.
    if (Comparatif) tableaux.push_back(ensemble);
    else
        for (uint32_t r : ensemble) tableaux.push_back({r});

    // Declared before etat, so it is destroyed after it: the globals go back to the screen's state
    // on leaving, even by an exception.
    GardeEtatImpMoyennes garde;
    TEtatTableauMoyennes etat;
    etat.ColonneTri = d.ColonneTri;
    etat.Colonnes.SousServices = d.SousServices;
    // From here the table functions work on etat and no longer on the screen's state. The second
    // pointer leads inside the same object, so the two must be set together.
    EtatTableauMoyennesCourant = &etat;
    EtatTableauResultatsCourant = &etat.Colonnes;
    Plan.LignesParPage = lignesParPage_;
    for (const std::vector<uint32_t>& t : tableaux) {
        // The rank is worked out inside a single resource, so it needs a list of exactly one and
        // is off for comparisons and grade statistics.
        RangMoyennesAffiche = !Comparatif && d.Classement && !d.Zentil && t.size() == 1;
        // Build, compute the sort keys, then make the rows: AjouterTableau uses the table as the
        // two calls before it left it, and the next turn builds another.
        TableauMoyennesConstruire(d.Groupes ? kVueRessourceGroupes : kVueRessourceClasses, t, true);
        TableauMoyennesCalculerClesTri();
        AjouterTableau(t);
    }
    // Called while the globals still point to etat, so the release concerns the table of the print
    // and not the one on screen.
    TableauMoyennesLiberer();
}

void TFicheImpResultatMoyennes::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    // Cleared before the early returns, so a page without a plan leaves Peindre a null pointer to
    // test rather than the columns of the previous page.
    infoPage_ = nullptr;
    const uint32_t page = QRVCLReport1.PageEnCours;
    if (page == 0) return;
    const TypeInfosColonnes* info = InfosColonnesDeLaPage(Plan, page);
    if (!info) return;
    infoPage_ = info;
    // Kind and index are captured by value, as the painter is called after this method has
    // returned. Rows that were not read are left unpainted.
    auto peintre = [this](int genre, int32_t indice) {
        return [this, genre, indice](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& canvas, TRect& rect) {
            if (etat.LigneLue && lignes_.Existe()) Peindre(genre, indice, b, ligne, canvas, rect);
        };
    };
    // Fixed widths are used up in the order of declaration: label, class, rank, averages. The list
    // in info must follow that order; when it runs out, the width of a value column is taken.
    size_t fixe = 0;
    auto largeur = [&] { return double(fixe < info->LargeursFixes.size() ? info->LargeursFixes[fixe++] : info->LargeurValeur); };
    bande->AjouterColonne(0, 255, largeur(), peintre(kColLibelleImpMoy, 0));
    if (!Comparatif) {
        if (Demande.Groupes) bande->AjouterColonne(0, 255, largeur(), peintre(kColClasseImpMoy, 0));
        if (Demande.Classement) bande->AjouterColonne(0, 255, largeur(), peintre(kColRangImpMoy, 0));
    }
    // Columns are numbered from 1. With label and rank declared, the averages begin at 3; two of
    // them give 4 + 1 - 3 = 2 for colonnesMoyenne_, and the subjects then begin at 5.
    premiereMoyenne_ = bande->NombreColonnes + 1;
    colonnesMoyenne_ = 0;
    if (MoyenneGeneraleImprimee()) {
        bande->AjouterColonne(0, 255, largeur(), peintre(kColMoyenneImpMoy, 1));
        if (!Comparatif && ContexteCalculAffiche().Mode == 1) bande->AjouterColonne(0, 255, largeur(), peintre(kColMoyenneImpMoy, 2));
        colonnesMoyenne_ = bande->NombreColonnes + 1 - premiereMoyenne_;
    }
    premiereMatiere_ = bande->NombreColonnes + 1;
    for (size_t i = 0; i < info->Colonnes.size(); ++i) bande->AjouterColonne(0, 255, info->LargeurValeur, peintre(kColMatiereImpMoy, int32_t(i)));
    // Pages are numbered from 1 and entries passed over stay 0: if page 3 is declared first, the
    // list becomes 0, 0 and its own count.
    if (ColonnesDeclarees.size() < page) ColonnesDeclarees.resize(page, 0);
    ColonnesDeclarees[page - 1] = uint32_t(info->Colonnes.size());
}

bool TFicheImpResultatMoyennes::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

void TFicheImpResultatMoyennes::Peindre(int genre, int32_t indice, TQRVCLBande& b, int32_t ligne, TCanvas& c, const TRect& rect) {
    const TLigneImpressionMoyennes& l = lignes_.Courante();
    if (l.Genre == kLigneImpVide) return;
    const int32_t taille = QRVCLReport1.Font.Size();
    // In the label column, group and title rows lose one point and the footnote three; the rest
    // loses two. With a report font of 10 this gives 9, 7 and 8.
    const int32_t moins = genre == kColLibelleImpMoy && (l.Genre == kLigneImpRegroupement || l.Genre == kLigneImpEnTete) ? 1
                          : genre == kColLibelleImpMoy && l.Genre == kLigneImpAsterisque                            ? 3
                                                                                                                    : 2;
    PoliceCelluleImp police(c, taille - moins);
    const uint16_t gauche = DT_LEFT | DT_VCENTER | DT_SINGLELINE, milieu = DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                   droite = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
    // In black and white a background becomes white, except silver, which is passed through
    // unchanged.
    const auto fond = [this](uint32_t couleur) { return TColor(noirEtBlanc_ && couleur != kArgentImpMoyennes ? 0x00FFFFFF : couleur); };
    const auto encre = [this](uint32_t couleur) { return TColor(noirEtBlanc_ ? 0 : couleur); };
    // Titles lean over six rows at 27 degrees from the vertical; their text runs at 63, since 27 +
    // 63 = 90 keeps it parallel to the sides.
    const double angle = 27.0;
    // The row height is the unit for slanted titles: with h = 20, a limit of 6.5 cuts the text at
    // 130.
    const double h = rect.Height();
    auto enTeteOblique = [&](const TRect& r, std::string texte, TColor face, TColor couleur, TFontStyles style, double longueur) {
        b.DessinerFaceBarre3D(c, r, 6, angle, false, ligne, face);
        b.DefinirPoliceCellule(c, couleur, style);
        TQRVCLBande::TronquerTexte(texte, c, r, ".", int32_t(std::floor(longueur * h)));
        TQRVCLBande::EcrireTexteVertical(c, r, texte, 63, 0);
    };

    switch (genre) {
    case kColLibelleImpMoy: {
        const std::string t = l.Libelle.Texte();
        switch (l.Genre) {
        case kLigneImpRegroupement: {
            TRect r = rect;
            // Titles to the right lean away from this column, so the text may run past its edge: a
            // width of 350 gains 350 * 0.9 / 3.5 = 90.
            r.Right += int32_t(std::floor(r.Width() * 0.9 / 3.5));
            b.DessinerCellule(c, r, t, gauche, 0, clWhite, fsBold, clBlack, true);
            return;
        }
        case kLigneImpEnTete: {
            TRect r = rect;
            r.Right += int32_t(std::floor(r.Width() * 0.6 / 3.5));
            // Climbs three rows above the title row, so the wrapped text has four rows of height.
            r.Top -= 3 * int32_t(h);
            b.DessinerCellule(c, r, t, DT_LEFT | DT_WORDBREAK, 0, clWhite, fsBold, clBlack, false);
            return;
        }
        case kLigneImpCoefficients:
            b.DessinerCellule(c, rect, t, milieu, kTousBordsImpMoyennes, fond(l.CouleurFond), fsBold, encre(l.CouleurLibelle), true);
            return;
        case kLigneImpDonnee:
            b.DessinerCellule(c, rect, t, ChoixTitreMoyennes == 2 ? milieu : gauche, kTousBordsImpMoyennes, fond(l.CouleurFond), fsBold, clBlack, true);
            return;
        case kLigneImpPeriodeEleve: b.DessinerCellule(c, rect, t, droite, 0, clWhite, 0, clBlack, true); return;
        case kLigneImpAsterisque: {
            TRect r = rect;
            // The footnote takes the whole row; the other column kinds put no cell on it, or they
            // would cover the text.
            b.DonnerRectLigneEntiere(rect, r);
            b.DessinerCellule(c, r, t, gauche, 0, clWhite, 0, encre(0x000000FF), true);
            return;
        }
        default: b.DessinerCellule(c, rect, t, gauche, l.Genre == kLigneImpMoyenne ? bcHaut : 0, clWhite, 0, encre(0x00FF0000), true); return;
        }
    }
    case kColRangImpMoy:
        if (l.Genre == kLigneImpEnTete) enTeteOblique(rect, TraduireCle("EcnAffNoteClassement"), clSilver, encre(0x00FF0000), 0, 6.5);
        else if (l.Genre == kLigneImpDonnee) b.DessinerCellule(c, rect, l.Rang.Texte(), droite, kTousBordsImpMoyennes, fond(l.CouleurFond), fsBold, clBlack, true);
        return;
    // Groups print no general average, so Valeur1 is free to carry the text of this column.
    case kColClasseImpMoy:
        if (l.Genre == kLigneImpEnTete) enTeteOblique(rect, TraduireCle("EcnAffResultatGroupeClasseMoyenneClasses"), clSilver, encre(0x00FF0000), 0, 6.5);
        else if (l.Genre == kLigneImpDonnee) b.DessinerCellule(c, rect, l.Valeur1.Texte(), droite, kTousBordsImpMoyennes, fond(l.CouleurFond), fsBold, clBlack, true);
        return;
    case kColMoyenneImpMoy: {
        const std::string v = indice == 1 ? l.Valeur1.Texte() : l.Valeur2.Texte();
        const TColor couleurValeur = encre(indice == 1 ? l.CouleurValeur1 : l.CouleurValeur2);
        switch (l.Genre) {
        case kLigneImpEnTete: {
            // The first average column draws the bar and its title for both columns; the second
            // adds just its own subtitle, or it would paint over them.
            if (indice == 1) {
                // une barre sur les colonnes de la moyenne générale ; partielle hors de l'année quand une
                // colonne n'y compte pas et que la page n'a pas de regroupement
                const TypeInfosColonnes* info = infoPage_;
                const bool groupes =
                    info && std::any_of(info->Regroupements.begin(), info->Regroupements.end(),
                                        [](const TypeRegroupement& g) { return g.SurMatiere > 0; });
                const bool partielle = info && !info->MoyenneGeneraleComplete && !groupes &&
                                       ContexteCalculAffiche().Periodes.Selection.Genre != 1;
                std::string titre = TraduireCle(partielle ? "EcnAffResultatGroupeClasseMoyenneMoyPartielle"
                                                          : "EcnAffResultatGroupeClasseMoyenneMoyGen");
                b.DessinerBarre3D(c, rect, 6, angle, premiereMoyenne_, std::max(1, colonnesMoyenne_), false,
                                  ligne, false, 6, clSilver);
                b.DefinirPoliceCellule(c, encre(0x00FF0000), 0);
                TQRVCLBande::TronquerTexte(titre, c, rect, ".", int32_t(std::floor(6.9 * h)));
                TQRVCLBande::EcrireTexteVertical(c, rect, titre, 63, 0);
            }
            if (!v.empty()) {
                TRect r = rect;
                // On the title row the value holds a subtitle, set from the middle of the cell so
                // that it stands beside the main title: a width of 40 moves it by 20.
                r.Left += r.Width() / 2;
                b.DefinirPoliceCellule(c, encre(0x00FF0000), 0);
                std::string sous = v;
                TQRVCLBande::TronquerTexte(sous, c, r, ".", int32_t(std::floor(6.9 * h)));
                TQRVCLBande::EcrireTexteVertical(c, r, sous, 63, 0);
            }
            return;
        }
        case kLigneImpCoefficients: b.DessinerCellule(c, rect, "", milieu, kTousBordsImpMoyennes, fond(kArgentImpMoyennes), 0, clBlack, true); return;
        case kLigneImpDonnee:
        case kLigneImpMoyenne: b.DessinerCellule(c, rect, v, droite, kTousBordsImpMoyennes, fond(l.CouleurFond), fsBold, couleurValeur, true); return;
        case kLigneImpMediane:
        case kLigneImpPlusHaute:
        case kLigneImpPlusBasse:
            b.DessinerCellule(c, rect, v, droite, kTousBordsImpMoyennes, fond(kRoseImpMoyennes), 0, encre(l.CouleurLibelle), true);
            return;
        // The average of a period takes the colour of the first value in both columns, unlike the
        // pupil's periods below.
        case kLigneImpMoyennePeriode: b.DessinerCellule(c, rect, v, droite, 0, clWhite, 0, encre(l.CouleurValeur1), true); return;
        case kLigneImpPeriodeEleve: b.DessinerCellule(c, rect, v, droite, 0, clWhite, 0, couleurValeur, true); return;
        default: return;
        }
    }
    case kColMatiereImpMoy: {
        const size_t i = size_t(indice);
        // The index is tested against the 40 cells of a row before the arrays below are read.
        if (i >= kColonnesImpressionMoyennes) return;
        const std::string t = l.Cellules[i].Texte();
        const TFontStyles style = StyleImpMoyennes(l.StylesCellules[i]);
        const TColor couleur = encre(l.CouleursCellules[i]);
        const TypeInfosColonnes* info = infoPage_;
        // Both lists are measured here, so the later reads of info at i that depend on
        // sousServices stay within bounds; a comparison shows no sub-services.
        const bool sousServices = Demande.SousServices && !Comparatif && info &&
                                  i < info->EstSousColonne.size() && i < info->SousColonnes.size();
        const bool sousColonne = sousServices && info->EstSousColonne[i];
        const uint32_t sousColonnes = sousServices ? info->SousColonnes[i] : 0;
        // une sous-colonne sous la barre de son service, quand il est sur la page
        const bool sousLaBarre = [&] {
            if (!sousColonne)
                return false;
            // Walks left to the nearest service. With one at 2 holding 3 sub-columns, index 5 is
            // under its bar since 2 + 3 >= 5. A page that begins with sub-columns finds no service
            // and answers false.
            for (size_t j = i; j-- > 0;) {
                if (info->SousColonnes[j] > 0)
                    return j + info->SousColonnes[j] >= i;
                if (!info->EstSousColonne[j])
                    return false;
            }
            return false;
        }();
        // un service et ses sous-colonnes ouvrent un groupe, la colonne qui les suit aussi
        const bool ouvreGroupe =
            sousColonnes > 0 || (sousServices && i > 0 && info->EstSousColonne[i - 1] && !sousColonne);
        const int32_t colonneBande = premiereMatiere_ + int32_t(i);
        switch (l.Genre) {
        // le bandeau de la ligne des regroupements est dessiné avec les titres
        case kLigneImpRegroupement:
            return;
        case kLigneImpEnTete: {
            if (sousColonnes > 0) {
                // une barre sur la colonne du service et ses sous-colonnes, des arêtes plus courtes entre
                // elles
                b.DessinerBarre3D(c, rect, 6, angle, colonneBande, int32_t(sousColonnes) + 1, false, ligne,
                                  true, 5, fond(l.FondsCellules[i]));
                b.DefinirPoliceCellule(c, couleur, style);
                std::string titre = TraduireCle("EcnImpResultatClasseMoyenneAbrevMoy") + " " + t;
                TQRVCLBande::TronquerTexte(titre, c, rect, ".", int32_t(std::floor(6.3 * h)));
                TQRVCLBande::EcrireTexteVertical(c, rect, titre, 63, 0);
            } else if (sousLaBarre) {
                // The face was drawn with the bar of the service, so just the text is added; a
                // second face would cover that bar.
                b.DefinirPoliceCellule(c, couleur, style);
                std::string titre = t;
                TQRVCLBande::TronquerTexte(titre, c, rect, ".", int32_t(std::floor(5.3 * h)));
                TQRVCLBande::EcrireTexteVertical(c, rect, titre, 63, 0);
            } else {
                // A sub-column whose service is not on the page ends up here: it gets a face of
                // its own but keeps the shorter text limit.
                enTeteOblique(rect, t, fond(l.FondsCellules[i]), couleur, style, sousColonne ? 5.3 : 6.3);
            }
            // le nom de la sur-matière sur un bandeau gris le long du haut des titres de son groupe,
            // dessiné avec le dernier titre du groupe pour qu'aucune face ne le couvre
            if (info && i < info->Regroupements.size())
                for (size_t j = i + 1; j-- > 0;) {
                    // The search starts at i itself and goes left to the nearest column that opens
                    // a group.
                    const TypeRegroupement& g = info->Regroupements[j];
                    if (g.SurMatiere <= 0)
                        continue;
                    // A group at 2 with 3 columns ends at 4, so index 4 draws the band while 2 and
                    // 3 leave here. A count of 0 is taken as 1.
                    if (j + std::max<uint32_t>(1, g.NombreColonnes) - 1 != i)
                        break;
                    TRect bandeau = rect;
                    b.CalculerPositionColonnes(bandeau, premiereMatiere_ + int32_t(j), colonneBande);
                    // With h = 20, the top of the band lies 120 above the base of the titles; tan
                    // 27° is about 0.51, so haut is 62 and bas is 11.
                    const double pente = std::tan(angle * M_PI / 180.0);
                    bandeau.Top = rect.Bottom - int32_t(std::ceil(6 * h));
                    bandeau.Bottom = bandeau.Top + int32_t(h);
                    const int32_t haut = int32_t(std::ceil(pente * 6 * h)),
                                  bas = int32_t(std::ceil(pente * h));
                    TQRVCLBande::DessinerParallelogramme(
                        c, bandeau, vcl::TPoint{bandeau.Left + haut, bandeau.Top}, angle, clSilver);
                    TRect texte = bandeau;
                    // The text is shifted to the middle of the band's slope: 62 - 11 / 2 = 57 with
                    // the figures above, the division being an integer one.
                    texte.Left += haut - bas / 2, texte.Right += haut - bas / 2;
                    c.Brush.Style = TBrushStyle::bsClear;
                    b.DefinirPoliceCellule(c, clBlack, fsBold);
                    b.EcrireTexteCellule(c, texte, g.Nom, milieu, true, ".");
                    break;
                }
            if (!Comparatif && Options.NomsProfesseurs) {
                PoliceCelluleImp petite(c, taille - 3);
                // The title of a sub-column is one row shorter, so its names are cut at 5.25 row
                // heights instead of 6.25.
                const double d = sousColonne ? 1 : 0;
                for (int k = 0; k < 2; ++k) {
                    std::string nom = k == 0 ? l.CellulesProfesseur[i].Texte() : l.CellulesProfesseur2[i].Texte();
                    if (nom.empty()) continue;
                    TRect r = rect;
                    // Two names share the cell at one third and two thirds of its width: for a
                    // width of 60, at 20 and 40. An empty name leaves its place free.
                    r.Left += (k + 1) * r.Width() / 3;
                    b.DefinirPoliceCellule(c, clBlack, 0);
                    TQRVCLBande::TronquerTexte(nom, c, r, ".", int32_t(std::floor((6.25 - d) * h)));
                    TQRVCLBande::EcrireTexteVertical(c, r, nom, 63, 0);
                }
            }
            return;
        }
        case kLigneImpCoefficients: {
            if (info && i < info->EnTetes.size() && info->EnTetes[i]) {
                // la colonne de la moyenne d'un groupe : blanche, sans texte, ouverte en haut
                b.DessinerCellule(c, rect, "", milieu, bcGauche | bcBas | bcDroite, clWhite, 0, clBlack,
                                  false);
                // A break and not a return: the vertical line that opens a group may still be
                // drawn on this cell.
                break;
            }
            if (noirEtBlanc_) {
                b.DessinerCellule(c, rect, t, milieu, kTousBordsImpMoyennes, clWhite, style, clBlack, true);
                return;
            }
            // une sous-colonne à l'envers : le dehors de la couleur de la matière, le dedans blanc
            b.DessinerCellule(c, rect, "", milieu, kTousBordsImpMoyennes,
                              sousColonne ? TColor(l.FondsCellules[i]) : clSilver, 0, clBlack, false);
            TRect dedans = rect;
            // One seventh of the row height, 3 for a row of 21, leaves the outer colour visible as
            // a frame.
            const int32_t marge = int32_t(h / 7);
            dedans.Left += marge, dedans.Right -= marge, dedans.Top += marge, dedans.Bottom -= marge;
            b.DessinerCellule(c, dedans, t, milieu, 0, sousColonne ? clWhite : TColor(l.FondsCellules[i]),
                              style, sousColonne ? clBlack : couleur, true);
            if (indice == 0 || (!Demande.Groupes && ouvreGroupe))
                b.TracerAreteOblique(c, rect, 6, angle, false, ligne, false);
            break;
        }
        case kLigneImpDonnee:
            // A dash is centred and other texts go right. Of the cell colours, the grey 808080 is
            // the one kept here; other texts are black, and black and white drops the grey as
            // well.
            b.DessinerCellule(c, rect, t, t == "-" ? milieu : droite, kTousBordsImpMoyennes, fond(l.FondsCellules[i]), style,
                              l.CouleursCellules[i] == 0x00808080 && !noirEtBlanc_ ? TColor(0x00808080) : clBlack, true);
            break;
        case kLigneImpPeriodeEleve: b.DessinerCellule(c, rect, t, droite, 0, clWhite, style, clBlack, true); break;
        case kLigneImpMoyennePeriode: b.DessinerCellule(c, rect, t, droite, 0, clWhite, 0, couleur, true); break;
        // la note de bas de page court sur toute la largeur : rien par-dessus
        case kLigneImpAsterisque:
            break;
        default: b.DessinerCellule(c, rect, t, t == "-" ? milieu : droite, kTousBordsImpMoyennes, fond(l.FondsCellules[i]), style, couleur, true); break;
        }
        // Black-and-white pages do without the vertical lines that open the table and its groups.
        if (noirEtBlanc_)
            return;
        // un trait ouvre le tableau et chaque groupe ; pour les groupes, sur les titres et les élèves seuls
        const bool trait =
            Demande.Groupes ? indice == 0 && (l.Genre == kLigneImpDonnee || l.Genre == kLigneImpCoefficients)
                            : (indice == 0 && l.Genre != kLigneImpMoyenneGroupes) || ouvreGroupe;
        if (trait)
            TQRVCLBande::TracerTraitVertical(c, rect);
        return;
    }
    default: return;
    }
}

// ---- L'aiguillage ----------------------------------------------------------------------------

namespace {

// La vue des moyennes est ancrée et ce n'est pas la page des statistiques Zentil.
bool VueMoyennesAncree() { return EtatTableauMoyennesCourant != nullptr && !ZentilAffiche; }

} // namespace

bool LancerImpResultatClasseMoyenne(bool requeteSeule) {
    // Tested before requeteSeule, so a query and a real launch meet the same refusal.
    if (!VueMoyennesAncree()) return false;
    if (requeteSeule) return true;
    // No request is passed: the form's own constructor copies the screen's state as it opens.
    return OuvrirFicheImpression<TFicheImpResultatClasseMoyenne>();
}

bool LancerImpResultatGroupeMoyenne(bool requeteSeule) {
    if (!VueMoyennesAncree()) return false;
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpResultatGroupeMoyenne>();
}

void InitialiserImpResultatClasseMoyenne() {
    InscrireImpressionEcran(kCleImpClasseMoyenne, LancerImpResultatClasseMoyenne);
    InscrireImpressionEcran(kCleImpGroupeMoyenne, LancerImpResultatGroupeMoyenne);
}

// Closes the form built last, if there is still one, then withdraws the two keys entered by
// InitialiserImpResultatClasseMoyenne; a key added there must be withdrawn here too.
void FinaliserImpResultatClasseMoyenne() {
    if (OuverteImpMoyennes) OuverteImpMoyennes->Close();
    DesinscrireImpressionEcran(kCleImpClasseMoyenne);
    DesinscrireImpressionEcran(kCleImpGroupeMoyenne);
}

} // namespace tvl
