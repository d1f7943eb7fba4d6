/*
 * Prints the follow-ups pupil by pupil, either from the view's screen or as part of a batch that
 * may ask for one pupil at a time. The mode decides where the pupils come from, which options
 * apply and whether each pupil has a table of his own. A print pass calls back for the rows: the
 * pupils are gathered into groups under a class name, their follow-ups are fetched, and each table
 * is laid into one row table with its page breaks. The class and pupil of the current table are
 * kept in members, which the page titles read, so they are set before any row is added.
 */
#include "schoollife/followup/ImpSuivisParEleve.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <map>

#include "controls/RegistreCoquille.h"
#include "dialogs/TablesDeTri.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "schoollife/followup/CellulesSuivis.h"
#include "schoollife/followup/ChoixVueSuivi.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kOptionsImpSuivisParEleve = "impListeSuivisParEleve";
constexpr const char* kToutDeployerImpSuivisParEleve = "ToutDeployerLocale";
constexpr const char* kUnTableauImpSuivisParEleve = "UnTableauparEleveLocale";
// The pupils' order by name.
constexpr uint32_t kIndexNomElevesImpSuivis = 2;

using C = ColonneImpSuivi;
// There is no name or class column here: the class is a title, and the pupil is named in a title
// or in the item's text. Landscape moves 0.01 from each mode column to the person column of the
// same side.
constexpr std::array<ColonneImpSuiviLargeur, 11> kColonnesImpSuivisParEleve = {{
        {C::DateEnvoi, 0.085, 0.085},
        {C::ModeEnvoi, 0.035, 0.025},
        {C::Lettre, 0.08, 0.08},
        {C::RespAdmEnvoi, 0.11, 0.11},
        {C::RespEleveEnvoi, 0.12, 0.13},
        {C::DateReponse, 0.085, 0.085},
        {C::ModeReponse, 0.035, 0.025},
        {C::RespAdmReponse, 0.11, 0.11},
        {C::RespEleveReponse, 0.12, 0.13},
        {C::Commentaire, 0.2, 0.2},
        {C::Regle, 0.03, 0.03},
}};

// The form made last, not owned; FinaliserImpSuivisParEleve closes it through this pointer.
TFicheImpSuivisParEleve* ouverteImpSuivisParEleve = nullptr;

// Sorts by each pupil's position in the name index, without comparing names. Equal positions fall
// back on the record number, and without a pupil table the order is left as it was.
void TrierParNomImpSuivis(std::vector<uint32_t>& eleves) {
    TTableStockage* te = UniteEleves().Table();
    if (!te) return;
    std::vector<std::pair<uint32_t, uint32_t>> v;
    for (uint32_t e : eleves) v.emplace_back(StockagePositionDuRecord(te, e, kIndexNomElevesImpSuivis), e);
    std::sort(v.begin(), v.end());
    eleves.clear();
    for (const auto& [position, e] : v) eleves.push_back(e);
}

} // namespace

// Builds one group per class in the order of the class combo, the pupils of each sorted by name. A
// class without pupils still gives a group, which prints nothing later.
std::vector<GroupeImpSuivisParEleve> ClassesImpSuivisParEleve(PeriodeSuivis periode) {
    std::vector<GroupeImpSuivisParEleve> groupes;
    TTableStockage* tc = UniteClasses().Table();
    if (!tc) return groupes;
    std::vector<std::string> noms;
    int choisi = 0;
    ClassesRemplirComboBox(noms, choisi);
    // The combo gives names but the pupils are looked up by record number. When two classes share
    // a name, emplace keeps the first one met.
    std::map<std::string, uint32_t> numeros;
    {
        TPositionSauvee garde(tc);
        for (bool ok = StockageAllerAuPremier(tc, 0); ok; ok = StockageAllerAuSuivant(tc, 0))
            numeros.emplace(ClasseCourante().Nom.Texte(), StockageNumeroRecordCourant(tc));
    }
    // A period without a start is widened to days 0 to 1e6, more than 2700 years, and its end is
    // then ignored.
    const double de = periode.Debut > 0 ? periode.Debut : 0, a = periode.Debut > 0 ? periode.Fin : 1e6;
    // Entry 0 of the combo is left out, and below so is a name that matches no class record.
    for (size_t i = 1; i < noms.size(); ++i) {
        const auto it = numeros.find(noms[i]);
        if (it == numeros.end()) continue;
        GroupeImpSuivisParEleve g{noms[i], ElevesDeClasseEntreDates(it->second, de, a)};
        TrierParNomImpSuivis(g.Eleves);
        groupes.push_back(std::move(g));
    }
    return groupes;
}

namespace {

// The current pupil has a fact of the kind over the school-life period.
bool EleveAFaitImpSuivis(uint8_t genre) {
    // The dates come from the global school-life state, not from a source's period.
    const double de = VieScolaire.DateDebut, a = VieScolaire.DateFin;
    // Kind 0 tries the three tables in turn and stops at the first fact found; kind 2, for
    // example, goes straight to lateness. A table that is not there is passed over.
    if ((genre == 0 || genre == 1) && UniteAbsences().Table() && EleveCompterAbsences(de, a) > 0) return true;
    if ((genre == 0 || genre == 2) && UniteRetards().Table() && EleveCompterRetards(de, a) > 0) return true;
    if ((genre == 0 || genre == 3) && UniteAbsencesRepas().Table()) {
        bool trouve = false;
        // The callback captures nothing, so its result goes through the void pointer to trouve and
        // its dates come from the global state.
        ParcourirAbsencesRepasEleve(
                [](void* d) {
                    if (!AbsenceRepasDansDatesVieScolaire(VieScolaire)) return 0;
                    *static_cast<bool*>(d) = true;
                    return 1;
                },
                &trouve);
        if (trouve) return true;
    }
    return false;
}

std::string NomEleveImpSuivis(uint32_t eleve, int format) {
    std::string nom;
    FormaterNomEleve(eleve, format, nom);
    return nom;
}

std::string ClasseEleveImpSuivis(uint32_t eleve) {
    // The year runs from its first day to 364 days later, 365 days with both ends counted. A pupil
    // with no class in it gives an empty name.
    const double debut = PremiereDateAnneeRelations();
    std::string nom;
    if (const uint32_t c = LireClasseEleveEntreDates(eleve, debut, debut + 364)) LireNomClasse(c, nom);
    return nom;
}

// The three resource radios side by side over the whole group, their captions being longer than
// the panel's own: placed again each time the panel lays them out (the last one moved).
class ElargirRessourcesImpSuivis : public QObject {
public:
    // The panel is the parent and deletes this object. The filter sits on the last radio to move,
    // when the other two already have their place.
    explicit ElargirRessourcesImpSuivis(TQRVCLImprimante& p) : QObject(&p), p_(p) { p.RadioTout->installEventFilter(this); }
    // Placer moves the watched radio itself, which sends new events here; enCours_ keeps them from
    // calling it again. Returning false lets the radio handle its event as usual.
    bool eventFilter(QObject*, QEvent* e) override {
        if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && !enCours_) Placer();
        return false;
    }
    // With a group 460 wide and captions of 300 in all, 10 is kept at each side and the remaining
    // 140 gives two gaps of 70. Captions too wide for the group still get gaps of 4, and then run
    // past its right side.
    void Placer() {
        enCours_ = true;
        QRadioButton* radios[] = {p_.RadioSelection, p_.RadioExtraction, p_.RadioTout};
        int largeurs = 0;
        for (QRadioButton* r : radios) largeurs += r->sizeHint().width();
        // each as wide as its caption, the room left shared between them
        const int ecart = std::max(4, (p_.GroupeRessources->width() - 20 - largeurs) / 2);
        int x = 10;
        for (QRadioButton* r : radios) {
            r->setGeometry(x, 16, r->sizeHint().width(), 18);
            x += r->sizeHint().width() + ecart;
        }
        enCours_ = false;
    }

private:
    TQRVCLImprimante& p_;
    bool enCours_ = false;
};

} // namespace

// Without a class name the extraction already covers every class and its size is the answer.
// Otherwise the whole pupil table is walked, and a pupil counts once however many facts he has.
uint32_t CompterElevesImpSuivisParEleve(const SourceImpSuivisParEleve& s) {
    if (s.Classe.empty()) return uint32_t(s.Extraction.size());
    TTableStockage* te = UniteEleves().Table();
    // Kinds run from 0 to 3; a higher one counts nobody.
    if (!te || s.Genre > 3) return 0;
    uint32_t n = 0;
    TPositionSauvee garde(te);
    for (bool ok = StockageAllerAuPremier(te, 0); ok; ok = StockageAllerAuSuivant(te, 0))
        if (EleveAFaitImpSuivis(s.Genre)) ++n;
    return n;
}

// ---- form ------------------------------------------------------------------------------------------

void TFicheImpSuivisParEleve::Construire() {
    // Shared by both constructors. It sets the period from the school-life state, so a constructor
    // with another period must set it afterwards.
    setObjectName("FicheImpSuivisParEleve");
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true, .SansOptionsDeListe = true});
    RelierFicheImpression(this);
    GroupBoxOption = vcl::Child<QGroupBox>(this, "GroupBoxOption").Bounds(0, 0, 440, 66);
    GroupBoxOption->hide();
    ToutDeployer = vcl::Child<QCheckBox>(GroupBoxOption, "ToutDeployer").Bounds(10, 18, 420, 18);
    UnTableauParEleve = vcl::Child<QCheckBox>(GroupBoxOption, "UnTableauParEleve").Bounds(10, 40, 420, 18);
    ToutDeployer->setChecked(true);
    Periode = {VieScolaire.DateDebut, VieScolaire.DateFin};
    ouverteImpSuivisParEleve = this;
}

TFicheImpSuivisParEleve::TFicheImpSuivisParEleve(SourceImpSuivisParEleve source, QWidget* owner)
    : TForm(owner), source_(std::move(source)) {
    Construire();
    // Has to follow Construire, which has just put the school-life period there.
    Periode = source_.Periode;
    // Only a message is left for the caller: the form is complete even when there is nothing to
    // print. The count reads source_, since the parameter has been moved from.
    if (CompterElevesImpSuivisParEleve(source_) == 0) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
}

TFicheImpSuivisParEleve::TFicheImpSuivisParEleve(QWidget* owner, uint8_t mode, bool selectionDemandee,
                                                 std::function<SourceImpSuivisParEleve()> lot)
    : TForm(owner), lot_(std::move(lot)), mode_(mode), selectionDemandee_(selectionDemandee) {
    Construire();
    QRVCLImprimante1->DefinirModeImpression(mode);
    QRVCLReport1.ModeImpression = mode;
    // The member is called, the parameter having been moved into it. The period the batch gives is
    // then replaced by the school-life one.
    if (lot_) source_ = lot_();
    source_.Periode = Periode;
    // Loaded here as well as in FormShow, so that the boxes hold the saved choices even if the
    // form is printed without being shown.
    ChargerOptions();
}

TFicheImpSuivisParEleve::~TFicheImpSuivisParEleve() {
    if (ouverteImpSuivisParEleve == this) ouverteImpSuivisParEleve = nullptr;
}

// With nothing saved, actions are printed and pupils share a table.
void TFicheImpSuivisParEleve::ChargerOptions() {
    const TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes(kOptionsImpSuivisParEleve);
    ToutDeployer->setChecked(o ? o->LireBooleen(kToutDeployerImpSuivisParEleve, true) : true);
    UnTableauParEleve->setChecked(o ? o->LireBooleen(kUnTableauImpSuivisParEleve, false) : false);
}

void TFicheImpSuivisParEleve::SauverOptions() {
    TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes(kOptionsImpSuivisParEleve);
    if (!o) return;
    // Emptying comes first: the panel's settings and the two boxes are written into the emptied
    // set, and would be lost if it were cleared after them.
    o->Vider();
    QRVCLImprimante1->SauverProprietes(o);
    o->AjouterBooleen(kToutDeployerImpSuivisParEleve, ToutDeployer->isChecked());
    o->AjouterBooleen(kUnTableauImpSuivisParEleve, UnTableauParEleve->isChecked());
}

void TFicheImpSuivisParEleve::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    ChargerOptions();
    // The choice of pupils is offered for the screen alone; in a batch the source decides.
    p.SetRessourcesAffichage(mode_ == kModeImpSuivisEcran);
    ToutDeployer->setText(AnsiToQString(TraduireCle("EcnImpListeSuivisParEleveToutDeployer")));
    UnTableauParEleve->setText(AnsiToQString(TraduireCle("EcnImpListeSuivisParEleveUnTableauParEleve")));
    GroupBoxOption->setTitle(AnsiToQString(" " + TraduireCle("TvlRepImpressionOptions") + " "));
    p.AjouterControleMiseEnPage(GroupBoxOption);
    // the panel built first: building it puts its defaults back, over settings loaded before
    OuvrirPanneauImpression(*this, p, 496, mode_ == kModeImpSuivisInclus ? 320 : 480, TraduireCle("EcnImpListeSuivisParEleveTitreFenetre"));
    ChargerPanneauImpression(p, kOptionsImpSuivisParEleve);
    // the panel built: the three resources under their captions, with their counts
    if (mode_ == kModeImpSuivisEcran) {
        p.DefinirLibelleSelection(TraduireCle("TvlRepImpressionElevesSelectionnes"));
        p.DefinirLibelleExtraction(TraduireCle("TvlRepImpressionLesElevesDesClasseSelectionnees"));
        p.DefinirLibelleTout(TraduireCle("TvlRepImpressionLesElevesDeToutesLesClasseSelectionnees"));
        p.DefinirNombreSelection(int32_t(source_.Selection.size()), true);
        p.DefinirNombreExtraction(int32_t(source_.Extraction.size()), true);
        // This count may walk the whole pupil table, unlike the two above, which are list sizes.
        p.DefinirNombreTout(int32_t(CompterElevesImpSuivisParEleve(source_)), true);
        (new ElargirRessourcesImpSuivis(p))->Placer();
    }
}

void TFicheImpSuivisParEleve::FormClose() { SauverOptions(); }

void TFicheImpSuivisParEleve::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, false, TraduireCle("EcnImpListeSuivisParEleveSuiviAbsRetParEleve"));
}

void TFicheImpSuivisParEleve::QRVCLImprimante1ClickButton(uint32_t bouton) {
    if (bouton == 3) {
        SauverOptions();
        Close();
        return;
    }
    // Pupil 0 means no single pupil: the rows then come from the source.
    if (bouton == 1 || bouton == 2 || bouton == kBoutonPdf) Imprimer(bouton, 0);
}

// Outside the screen mode each pupil has his own table, whatever the box says.
bool TFicheImpSuivisParEleve::UnTableau() const { return mode_ != kModeImpSuivisEcran || UnTableauParEleve->isChecked(); }

// A pupil's own table adds his name and a blank to the six common title rows. The figures must
// follow what AjouterTitresPage adds, since the page-size test and the page breaks rely on them.
uint32_t TFicheImpSuivisParEleve::TitresPage() const { return UnTableau() ? 8 : 6; }

bool TFicheImpSuivisParEleve::Imprimer(uint32_t bouton, uint32_t eleve) {
    if (bouton == 3) {
        SauverOptions();
        Close();
        return false;
    }
    // ConstruireLignes has no pupil parameter and reads this member during the pass; it is set
    // back to 0 afterwards so that the next print does not keep to this pupil.
    eleve_ = eleve;
    if (mode_ != kModeImpSuivisEcran) {
        // the batch's pupils as they are chosen now, not when the form was made
        if (lot_) source_ = lot_();
        // Loading may clear the one-table box, so it is ticked again after this and not before.
        if (mode_ == kModeImpSuivisLot) ChargerOptions();
        UnTableauParEleve->setChecked(true);
        UnTableauParEleve->hide();
    }
    PassageImpression p;
    p.TitreDocument = "TAVELIN - " + TraduireCle("EcnImpListeSuivisParEleveSuiviDesAbsences");
    if (eleve) p.TitreDocument += " - " + NomEleveImpSuivis(eleve, 1);
    p.LignesFixes = 1;
    p.CleDocumentVide = "TvlRepImpressionAucuneDonneeNaEteSaisie";
    // one pupil a call from the batch: no wait window for each
    p.SansPatience = eleve != 0;
    p.Remplir = [this, &p](uint32_t parPage) {
        // The limit follows the layout: 8 rows a page are refused with one table per pupil but
        // accepted with a shared one, which has 6 title rows.
        if (parPage <= TitresPage()) {
            p.CleDocumentVide = p.CleEspaceInsuffisant;
            return;
        }
        ConstruireLignes(parPage);
    };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, bouton == 1, lignes_, p);
    eleve_ = 0;
    // Success is judged by the pages produced, so a pass that found no rows gives false.
    return DernierPassage.Pages > 0;
}

// ---- the rows --------------------------------------------------------------------------------------

std::vector<LigneSuivi> TFicheImpSuivisParEleve::LignesEleves(const std::vector<uint32_t>& eleves) const {
    DemandeLignesSuivis demande;
    demande.Vue = kVueSuivisParEleve;
    // A batch takes all kinds, whatever the source holds.
    demande.GenreFiltre = mode_ == kModeImpSuivisEcran ? source_.Genre : 0;
    demande.ImpressionParEleve = true;
    demande.ImpressionToutDeployer = ToutDeployer->isChecked();
    return LignesSuivisElevesPour(demande, eleves, Periode);
}

void TFicheImpSuivisParEleve::AjouterTitresPage(bool suite) {
    std::string titre = TraduireCle("EcnImpListeSuivisParEleveSuivides") + " ";
    // A batch title names absences and lateness without a period; the screen's gives the chosen
    // kind and both dates.
    if (mode_ != kModeImpSuivisEcran) titre += TraduireCle("EcnAffEleveAbsentAbsencesEtRetards");
    else
        titre += source_.TexteGenre + " " + TraduireCle("EcnImpListeSuivisParEleveDu") + " " + DateEnTexteCourt(TDateTime(Periode.Debut)) +
                 " " + TraduireCle("EcnImpListeSuivisParEleveAu") + " " + DateEnTexteCourt(TDateTime(Periode.Fin));
    lignes_.AjouterTitre(kImpSuiviTitrePage, titre);
    lignes_.AjouterBlanc();
    lignes_.AjouterTitre(kImpSuiviTitreClasse, classe_);
    lignes_.AjouterBlanc();
    if (UnTableau()) {
        std::string nom = NomEleveImpSuivis(eleveTableau_, 3);
        // Reads the pupil that AjouterTableau stored; suite adds the continuation word when his
        // table runs on to another page.
        if (suite) nom += "  " + TraduireCle("EcnImpListeSuivisParEleveSuite");
        lignes_.AjouterTitre(kImpSuiviTitreEleve, nom);
        lignes_.AjouterBlanc();
    }
    lignes_.AjouterTitre(kImpSuiviTitre1);
    lignes_.AjouterTitre(kImpSuiviTitre2);
}

void TFicheImpSuivisParEleve::AjouterLigne(const LigneSuivi& s) {
    LigneImpSuivi& l = lignes_.Nouvelle();
    l.Genre = s.Genre;
    // Rows without the flag are actions and are complete once the helper has filled their cells.
    if (!s.NonRegle) {
        RemplirActionImpSuivi(l, s);
        lignes_.Ajouter();
        return;
    }
    l.TypeLigne.Affecter(kImpSuiviFait);
    std::string texte;
    // In a shared table no title names the pupil, so each item's text starts with him.
    if (!UnTableau()) {
        if (TTableStockage* te = UniteEleves().Table()) {
            TPositionSauvee garde(te);
            if (StockageAllerAuRecord(te, s.Eleve)) {
                // The cuts are made in stages: a name of 30 letters keeps 26, the space and first
                // name bring it to 51 at most, and the dash with its spaces to 54, so a long first
                // name cannot push the separator out.
                texte = EleveCourant().Nom.Texte().substr(0, 26);
                texte = (texte + " " + EleveCourant().Prenom.Texte()).substr(0, 51);
                texte = (texte + " - ").substr(0, 54);
            }
        }
    }
    l.Texte.Affecter(texte + TexteFaitImpSuivi(s, false, false));
    // The mark goes on the item's row alone; actions leave before this point.
    if (LigneFaitRegle(s)) l.Regle.Affecter(TraduireCle("EcnAffGrilleAbsRetEleveRA"));
    lignes_.Ajouter();
}

void TFicheImpSuivisParEleve::AjouterTableau(const std::vector<LigneSuivi>& suivis, uint32_t eleve, uint32_t P) {
    // n counts items and actions. With P at 40 and 30 rows used, a pupil's table of 8 rows needs
    // 13 with its allowance of 5 and moves to the next page; one of 5 needs 10 and stays.
    const uint32_t n = uint32_t(suivis.size());
    eleveTableau_ = eleve;
    // a table that fits on a page but not on the rest of this one starts the next
    if (UnTableau() && n + 5 < P && lignes_.Nombre() % P != 0 && P < n + 5 + lignes_.Nombre() % P) lignes_.CompleterPage(P);
    // nor does a longer one leave its headings at the foot of a page, without a row under them
    const uint32_t entetes = UnTableau() ? 4 : 2;
    // With P at 40 and four heading rows, 36 rows used would put the last heading on row 40, so
    // the page is filled up; with 35 used, the first row of the table still gets row 40.
    if (lignes_.Nombre() % P != 0 && lignes_.Nombre() % P + entetes >= P) lignes_.CompleterPage(P);
    // At the top of a page the full titles already hold the pupil and column headings; lower down
    // the table needs just its own, under the class title already there.
    if (lignes_.Nombre() % P == 0) {
        AjouterTitresPage(false);
    } else {
        if (UnTableau()) {
            lignes_.AjouterTitre(kImpSuiviTitreEleve, NomEleveImpSuivis(eleve, 3));
            lignes_.AjouterBlanc();
        }
        lignes_.AjouterTitre(kImpSuiviTitre1);
        lignes_.AjouterTitre(kImpSuiviTitre2);
    }
    const bool tout = ToutDeployer->isChecked();
    for (const LigneSuivi& s : suivis) {
        if (lignes_.Nombre() % P == 0) {
            AjouterTitresPage(true);
        } else if (s.NonRegle && n + 5 > P) {
            // Items are kept together with their actions only in a table too long for a page, 36
            // rows or more with P at 40. In a shorter one the break comes wherever the page is
            // full.
            const uint32_t bloc = tout ? NombreSuivisFaitImpSuivi(s) : 1;
            if (SautAvantFaitImpSuivi(lignes_.Nombre(), bloc, P, TitresPage())) {
                lignes_.CompleterPage(P);
                AjouterTitresPage(true);
            }
        }
        AjouterLigne(s);
    }
    // two blank rows, none at the top of the next page
    for (int i = 0; i < 2 && lignes_.Nombre() % P != 0; ++i) lignes_.AjouterBlanc();
}

void TFicheImpSuivisParEleve::ConstruireLignes(uint32_t P) {
    // The row table must have been created by the caller; without it nothing is built.
    if (!lignes_.Existe()) return;
    std::vector<GroupeImpSuivisParEleve> groupes;
    bool parClasse = false;
    // A pupil asked for by number comes before the mode and the source's lists.
    if (eleve_) {
        groupes.push_back({ClasseEleveImpSuivis(eleve_), {eleve_}});
    } else if (mode_ != kModeImpSuivisEcran) {
        const std::vector<uint32_t>& eleves = selectionDemandee_ ? source_.Selection : source_.Extraction;
        // One group per pupil, so that each is printed under his own class.
        for (uint32_t e : eleves) groupes.push_back({ClasseEleveImpSuivis(e), {e}});
    } else {
        switch (RessourceCochee(*QRVCLImprimante1)) {
        case TRessourceImpression::Selection: groupes.push_back({source_.Classe, source_.Selection}); break;
        case TRessourceImpression::Extraction:
            // with every class in the combo, the list's pupils are every class's: printed class by class
            if (!source_.Classe.empty()) {
                groupes.push_back({source_.Classe, source_.Extraction});
                break;
            }
            [[fallthrough]];
        case TRessourceImpression::Tout:
            groupes = source_.Classes;
            // Set just for the groups made of whole classes, which each start a new page.
            parClasse = true;
            break;
        }
    }
    for (size_t g = 0; g < groupes.size(); ++g) {
        classe_ = groupes[g].Classe;
        bool imprime = false;
        if (UnTableau()) {
            for (uint32_t e : groupes[g].Eleves) {
                const std::vector<LigneSuivi> suivis = LignesEleves({e});
                // A pupil without follow-ups gets no headings and leaves no page behind.
                if (suivis.empty()) continue;
                // with every class chosen, the pupil's own
                if (groupes[g].Classe.empty()) classe_ = ClasseEleveImpSuivis(e);
                AjouterTableau(suivis, e, P);
                imprime = true;
                // the batch's pupil ends his page
                if (mode_ != kModeImpSuivisEcran) lignes_.CompleterPage(P);
            }
        } else if (const std::vector<LigneSuivi> suivis = LignesEleves(groupes[g].Eleves); !suivis.empty()) {
            // Pupil 0 is enough here, because the titles of a shared table never read the pupil.
            AjouterTableau(suivis, 0, P);
            imprime = true;
        }
        // A class that printed nothing does not end a page, and nothing is filled up after the
        // last group.
        if (parClasse && imprime && g + 1 < groupes.size()) lignes_.CompleterPage(P);
    }
}

// ---- the page band ---------------------------------------------------------------------------------

void TFicheImpSuivisParEleve::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // Page measures times ten, as the column widths are expected in tenths of a millimetre.
    const double W = (QRVCLReport1.PageWidth() - QRVCLReport1.LeftMargin() - QRVCLReport1.RightMargin()) * 10;
    DefinirColonnesImpSuivis(*bande, kColonnesImpSuivisParEleve, QRVCLReport1.PageOrientation == report::Orientation::Portrait, W, lignes_);
}

bool TFicheImpSuivisParEleve::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

// ---- entry points ----------------------------------------------------------------------------------

void InitialiserImpSuivisParEleve() {
    // the print command asks the per-pupil view while it is shown
    RegistreCoquille().AjouterRepondeurImpression("ImpSuivisParEleve", LancerImpSuivisParEleve);
}

void FinaliserImpSuivisParEleve() {
    if (ouverteImpSuivisParEleve) ouverteImpSuivisParEleve->Close();
}

} // namespace tvl
