/*
 * Lays out and paints the printed table of averages that each class would get under several
 * simulations. Imprimer starts a pass that calls Remplir back with the number of rows per page;
 * Remplir has ConstructionImpSimulations produce whole pages of rows and pours them into lignes_,
 * then the report reads them one at a time and Peindre draws one cell per column from the current
 * row. The column count is worked out once when the rows are built and again when the band columns
 * are created, from the same page width and font size, and the two must agree. Classes are
 * computed in the shared TableauResultatsSimulation, which Remplir copies first and puts back
 * afterwards.
 */
#include "printouts/results/EcnImpResultatSimulations.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <utility>

#include "basefile/EnteteBase.h"
#include "basefile/FichiersAnnexes.h"
#include "controls/EtatFenetre.h"
#include "controls/VclDialogue.h"
#include "foundation/Couleurs.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "print/engine/VclQrBande.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "printouts/results/EcnImpResultatProfesseurMoyenne.h"
#include "printouts/results/OutilsImpResultats.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {

namespace {

using namespace vcl;

// The same key names the saved options read in FormShow and written in FormClose, and the entry
// registered with the dispatcher, so a change affects all of them together.
constexpr const char* kCleImpSimulations = "impResultatSimulations";
constexpr const char* kTitreImpSimulations = "EcnImpResultatSimulationsSimulations";
// Colours are in 0x00BBGGRR order: 0x00FF0000 is blue and 0x000000FF is red.
constexpr uint32_t kBlancImpSim = 0x00FFFFFF, kArgentImpSim = 0x00C0C0C0, kBleuImpSim = 0x00FF0000, kRougeImpSim = 0x000000FF,
                   kSansNoteImpSim = 0x00E1E1E1, kGrisImpSim = 0x00808080, kBulletinImpSim = 0x00808000, kRoseImpSim = 0x00DFBFFF,
                   kFaceBoutonImpSim = 0x00F0F0F0;
constexpr uint8_t kTousBordsImpSim = bcGauche | bcBas | bcDroite | bcHaut;

// Set by the form's constructor and cleared by its destructor, so that
// FinaliserImpResultatSimulations can close a form that is still open.
TFicheImpResultatSimulations* OuverteImpSimulations = nullptr;


} // namespace

// ---- Les tranches et les lignes ----------------------------------------------------------------

std::vector<TrancheImpSimulations> TranchesImpSimulations(uint32_t s, uint32_t m, uint32_t k) {
    std::vector<TrancheImpSimulations> v;
    // The upper bound protects the fixed arrays of TLigneSimulationImp: in every slice,
    // simulations plus subjects never exceed k, hence never exceed their 40 entries.
    k = std::clamp(k, 1u, kColonnesImpSimulations);
    if (m == 0) return v;
    if (s < k) {
        // With 3 simulations, 20 subjects and 10 columns, n is 7 and the slices hold 7, 7 and 6
        // subjects, each repeating the 3 simulations. With 12 simulations and 10 columns, the
        // other branch gives slices of 10 then 2 simulations and no subject.
        const uint32_t n = k - s;
        for (uint32_t t = 0; t < m; t += n) v.push_back({0, s, t, std::min(n, m - t)});
        return v;
    }
    // plus de simulations que de colonnes : chacune a sa place, par pages de colonnes
    for (uint32_t d = 0; d < s; d += k) v.push_back({d, std::min(k, s - d), 0, 0});
    return v;
}

uint32_t ColonnesImpSimulations(double largeurUtile, int32_t taille) {
    // At size 8, a value column takes 90, the name column 380, and g is 120 + 380 = 500. A usable
    // width of 1900 then gives 1400 / 90 = 15.6, cut down to 15 columns.
    // QRVCLReport1DefinirColonne repeats these formulas, so change both together.
    const double w = taille * 90.0 / 8, l = taille * 380.0 / 8, g = w * 4 / 3 + l;
    if (w <= 0) return 1;
    const double k = std::trunc((largeurUtile - g) / w);
    return uint32_t(std::clamp(k, 1.0, double(kColonnesImpSimulations)));
}

// Both sizes are forced to at least 1: Place() divides by r_, and the slices advance by k_.
ConstructionImpSimulations::ConstructionImpSimulations(uint32_t lignesParPage, uint32_t colonnes, std::string periode, uint32_t couleurAlternee,
                                                       bool nomsProfesseurs)
    : r_(std::max(1u, lignesParPage)), k_(std::clamp(colonnes, 1u, kColonnesImpSimulations)), periode_(std::move(periode)),
      alternee_(couleurAlternee), noms_(nomsProfesseurs) {}

TLigneSimulationImp& ConstructionImpSimulations::Ajouter(uint8_t genre) {
    // The returned reference points into the Lignes vector, so the next Ajouter may invalidate it;
    // callers finish filling one row before they add another.
    TLigneSimulationImp& l = Lignes.emplace_back();
    l = TLigneSimulationImp{};
    // Taken after the insertion, so numbering starts at 1 and runs on across slices and classes.
    l.Numero = uint32_t(Lignes.size());
    l.NombreSimulations = t_.Simulations;
    l.Genre = genre;
    l.CouleursFond.fill(kBlancImpSim);
    return l;
}

// Writes exactly three rows, which the fit test in AjouterClasse counts as its leading 3; adding a
// title here means raising that figure too.
void ConstructionImpSimulations::Titres() {
    Ajouter(kSimImpTitre).Libelle.Affecter(classe_);
    Ajouter(kSimImpTitre).Libelle.Affecter(TraduireCle("EcnDevoirPeriode") + " : " + periode_);
    Ajouter(kSimImpVide);
}

// Writes one row of subject names, then one row per simulation of the current slice. It relies on
// t_, res_ and colonnes_, which AjouterClasse sets beforehand.
void ConstructionImpSimulations::Entete() {
    const ResultatsSimulation& r = *res_;
    const uint32_t s = t_.Simulations;
    TLigneSimulationImp& m = Ajouter(kSimImpMatiere);
    // Only the first cell carries the heading; Peindre stretches it over all the simulation
    // columns. A slice without simulations goes straight to the subjects.
    if (s > 0) {
        m.Cellules[0].Affecter(TraduireCle("EcnAffResultatSimulationVisualisationMOYENNES"));
        m.CouleursFond[0] = kArgentImpSim;
        m.CouleursTexte[0] = kBleuImpSim;
        m.Gras[0] = m.Visibles[0] = 1;
    }
    for (uint32_t j = 0; j < t_.Matieres; ++j) {
        const ColonneImpSimulations& c = (*colonnes_)[t_.PremiereMatiere + j];
        // In every row the simulations take the first s cells and the subjects follow, so subject
        // j sits at s + j.
        const size_t i = s + j;
        m.Cellules[i].Affecter(c.Matiere);
        if (noms_) m.SecondsTextes[i].Affecter(c.Professeur);
        m.CouleursFond[i] = c.Couleur;
        m.Gras[i] = m.Visibles[i] = 1;
    }
    for (uint32_t k = 0; k < s; ++k) {
        const LigneSimulationResultat& sim = r.Simulations[t_.PremiereSimulation + k];
        TLigneSimulationImp& l = Ajouter(kSimImpSimulation);
        // The number of pupils is put on the first simulation row only, because Peindre draws it
        // as one cell as tall as all the simulation rows.
        if (k == 0) l.Libelle.Affecter(std::to_string(r.Eleves.size()) + " " + TraduireCle("TvlConstEleves"));
        l.Cellules[k].Affecter(NomSimulationResultat(sim));
        l.CouleursFond[k] = kArgentImpSim;
        l.CouleursTexte[k] = sim.Simulation == kLigneBulletinSimulation ? kBulletinImpSim : 0;
        // On the row of simulation k, only cell k is made visible among the simulation cells;
        // Peindre relies on this to draw the names as nested steps.
        l.Gras[k] = l.Visibles[k] = 1;
        for (uint32_t j = 0; j < t_.Matieres; ++j) {
            const size_t colonne = t_.PremiereMatiere + j, i = s + j;
            const ColonneImpSimulations& c = (*colonnes_)[colonne];
            // A coefficient that is absent counts as zero, and a zero leaves the cell empty on a
            // button-face grey instead of the subject's colour.
            const TNote coefficient = colonne < sim.Coefficients.size() ? sim.Coefficients[colonne] : 0;
            if (coefficient == 0) {
                l.CouleursFond[i] = kFaceBoutonImpSim;
            } else {
                l.Cellules[i].Affecter(CoefficientEnTexte(coefficient, true));
                l.CouleursFond[i] = c.Couleur;
            }
            l.CouleursTexte[i] = CouleurTexteContrastee(l.CouleursFond[i]);
            l.Gras[i] = c.Principale ? 1 : 0;
            l.Visibles[i] = 1;
        }
    }
}

void ConstructionImpSimulations::CompleterPage() {
    // Does nothing when the last row has just filled the page, so no blank page is produced. With
    // 40 rows per page and Place() at 37, it adds 3 empty rows.
    if (const uint32_t p = Place()) for (uint32_t k = p; k < r_; ++k) Ajouter(kSimImpVide);
}

// Chaque page reprend les titres et l'en-tête ; le dernier élève ne quitte pas la ligne de la classe.
void ConstructionImpSimulations::SautPage(uint32_t lignes) {
    // Position 0 means the previous row filled its page exactly, so the new page needs its titles
    // and header before anything else is written.
    if (Place() == 0) {
        Titres();
        Entete();
    }
    // The rows asked for must fit together. With 40 rows per page and 39 used, one ordinary pupil
    // still fits, but the last pupil asks for 2 rows: the page is completed with one blank and
    // both move to the next page.
    if (Place() + lignes > r_) {
        CompleterPage();
        Titres();
        Entete();
    }
}

// The results and columns are only borrowed for the duration of the call, and the pointers to them
// are reset at the end. Each slice starts at the top of a page because the previous one ended with
// CompleterPage.
void ConstructionImpSimulations::AjouterClasse(const std::string& classe, const ResultatsSimulation& r, const std::vector<ColonneImpSimulations>& colonnes) {
    classe_ = classe;
    res_ = &r;
    colonnes_ = &colonnes;
    for (const TrancheImpSimulations& t : TranchesImpSimulations(uint32_t(r.Simulations.size()), uint32_t(colonnes.size()), k_)) {
        // The test below adds 3 title rows, 1 subject row, one row per simulation, then a pupil
        // and the class row: 5 simulations need 11 rows. It also ensures that SautPage, after
        // repeating the header, has room for the 2 rows it may be asked for.
        t_ = t;
        // les titres, l'en-tête, un élève et la ligne de la classe sur une page, ou rien
        if (3 + 1 + t.Simulations + 2 > r_) continue;
        // Reset for each slice, so a given pupil has the same shade on every slice of the class.
        uint32_t couleur = kBlancImpSim;
        Titres();
        Entete();
        for (size_t p = 0; p < r.Eleves.size(); ++p) {
            const LigneEleveSimulation& e = r.Eleves[p];
            SautPage(p + 1 == r.Eleves.size() ? 2 : 1);
            TLigneSimulationImp& l = Ajouter(kSimImpCorps);
            l.Libelle.Affecter(e.Nom);
            for (uint32_t k = 0; k < t.Simulations; ++k) {
                const TNote m = t.PremiereSimulation + k < e.Moyennes.size() ? e.Moyennes[t.PremiereSimulation + k] : kNoteSansValeurEncore;
                l.Cellules[k].Affecter(TexteMoyenneSimulation(m));
                // Pupils whose averages tie for the best get blue in each of those columns; a best
                // average of zero highlights nothing.
                l.CouleursTexte[k] = e.Meilleure != 0 && m == e.Meilleure ? kBleuImpSim : 0;
                l.Gras[k] = 1;
                l.Visibles[k] = 1;
            }
            // Switched before the subject cells are filled, so the first pupil gets the alternate
            // shade and the second gets white. The simulation cells keep the white set by Ajouter.
            couleur = couleur == kBlancImpSim ? alternee_ : kBlancImpSim;
            for (uint32_t j = 0; j < t.Matieres; ++j) {
                const size_t colonne = t.PremiereMatiere + j, i = t.Simulations + j;
                const TNote m = colonne < e.MoyennesMatieres.size() ? e.MoyennesMatieres[colonne] : kNoteSansValeurEncore;
                // A missing mark has its own grey, which takes precedence over the alternating
                // shade.
                l.CouleursFond[i] = m == kNoteSansValeurEncore ? kSansNoteImpSim : couleur;
                if (m != kNoteSansValeurEncore && colonne < r.Colonnes.size()) l.Cellules[i].Affecter(TexteNoteColonneSimulation(r.Colonnes[colonne], m));
                uint32_t encre = CouleurTexteContrastee(l.CouleursFond[i]);
                // A text starting with a parenthesis is printed in grey, but only where the
                // contrast rule chose black; on a dark background the contrasting ink is kept.
                if (encre == 0 && l.Cellules[i].Texte().rfind('(', 0) == 0) encre = kGrisImpSim;
                l.CouleursTexte[i] = encre;
                l.Visibles[i] = 1;
            }
        }
        // Room for this row was already reserved with the last pupil, or by the fit test when the
        // class has no pupils, so the averages stay on the current page.
        SautPage(1);
        TLigneSimulationImp& moyenne = Ajouter(kSimImpMoyenne);
        moyenne.Libelle.Affecter(TraduireCle("EcnAffResultatSimulationVisualisationMoyClasse") + " ");
        for (uint32_t k = 0; k < t.Simulations; ++k) {
            moyenne.Cellules[k].Affecter(TexteMoyenneSimulation(r.Simulations[t.PremiereSimulation + k].MoyenneClasse));
            moyenne.CouleursFond[k] = kRoseImpSim;
            moyenne.CouleursTexte[k] = kRougeImpSim;
            moyenne.Gras[k] = moyenne.Visibles[k] = 1;
        }
        for (uint32_t j = 0; j < t.Matieres; ++j) {
            const size_t colonne = t.PremiereMatiere + j;
            if (colonne < r.Colonnes.size()) moyenne.Cellules[t.Simulations + j].Affecter(TexteMoyenneSimulation(r.Colonnes[colonne].MoyenneClasse));
            moyenne.Visibles[t.Simulations + j] = 1;
        }
        // Fills the page with empty rows so that the next slice or class starts on a new one.
        CompleterPage();
    }
    res_ = nullptr;
    colonnes_ = nullptr;
}

// ---- La fiche --------------------------------------------------------------------------------

TFicheImpResultatSimulations::TFicheImpResultatSimulations(QWidget* owner) : TForm(owner) {
    setObjectName("FicheImpResultatSimulations");
    QRVCLReport1.LignesFixes = 1;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true, .TailleMin = 6, .TailleMax = 20});
    GroupBox2 = vcl::Child<QGroupBox>(this, "GroupBox2");
    GroupBox2->resize(250, 48);
    ImprimeNomProf = vcl::Child<QCheckBox>(GroupBox2, "ImprimeNomProf").Bounds(10, 18, 230, 20);
    QObject::connect(ImprimeNomProf, &QCheckBox::clicked, [this] { ImprimeNomProfClick(); });
    RelierFicheImpression(this);
    // With no active class, the form only records the message in Erreur; the constructor still
    // completes.
    if (ClassesCompterActives() == 0) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteImpSimulations = this;
}

TFicheImpResultatSimulations::~TFicheImpResultatSimulations() {
    // The test keeps an older form from clearing the pointer to a newer one.
    if (OuverteImpSimulations == this) OuverteImpSimulations = nullptr;
}

void TFicheImpResultatSimulations::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 495, 452, TraduireCle("EcnImpResultatSimulationsTitreFenetre"));
    ChargerPanneauImpression(*QRVCLImprimante1, kCleImpSimulations);
    if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kCleImpSimulations)) ImprimerNomProf = p->LireBooleen("ImprimerNomProf", false);
    const std::vector<uint32_t>& choisies = SelectionRessources[kVueRessourceClasses].OrdreSelection();
    // The selection counts as at most one class, since Remplir prints only the class shown on
    // screen for that choice.
    QRVCLImprimante1->DefinirNombreSelection(choisies.empty() ? 0 : 1, true);
    QRVCLImprimante1->DefinirNombreExtraction(int32_t(ClassesExtraites().size()), true);
    QRVCLImprimante1->DefinirNombreTout(int32_t(ClassesParNom().size()), true);
    GroupBox2->setTitle(AnsiToQString(" " + TraduireCle("TvlRepImpressionOption") + " "));
    ImprimeNomProf->setText(AnsiToQString(TraduireCle("EcnImpResultatClasseMoyenneImprimeNomProf")));
    QRVCLImprimante1->AjouterControleMiseEnPage(GroupBox2);
    const QSignalBlocker b(ImprimeNomProf);
    ImprimeNomProf->setChecked(ImprimerNomProf);
}

void TFicheImpResultatSimulations::FormClose() {
    TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kCleImpSimulations);
    if (!p) return;
    // Emptied before the panel's settings and the checkbox are written, so entries from an earlier
    // save do not remain beside the new ones.
    p->Vider();
    QRVCLImprimante1->SauverProprietes(p);
    p->AjouterBooleen("ImprimerNomProf", ImprimerNomProf);
}

void TFicheImpResultatSimulations::ImprimeNomProfClick() { ImprimerNomProf = ImprimeNomProf->isChecked(); }

void TFicheImpResultatSimulations::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle(kTitreImpSimulations));
    QRVCLImprimante1->SetSelectionPortrait(true);
}

void TFicheImpResultatSimulations::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

uint32_t TFicheImpResultatSimulations::Colonnes() const {
    const TQRVCLReport& r = QRVCLReport1;
    // The factor 10 turns the page measures into the tenths of a millimetre that the calculation
    // expects. The size reduced by 2 is also the one used to create the columns and to paint, so
    // the three must stay in step.
    return ColonnesImpSimulations((r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10, r.Font.Size() - 2);
}

bool TFicheImpResultatSimulations::Imprimer(bool apercu) {
    DernierPassage = {};
    TQRVCLReport& r = QRVCLReport1;
    const PoliceRapportImp police(r);
    // Read before the pass starts, because Peindre consults it for every cell.
    noirEtBlanc_ = QRVCLImprimante1->ImprimerNoirEtBlanc();
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle(kTitreImpSimulations);
    p.LignesFixes = 1;
    // The rows cannot be prepared earlier: their division into pages depends on the row count that
    // the pass supplies here.
    p.Remplir = [this](uint32_t parPage) { Remplir(parPage); };
    DernierPassage = LancerPassageImpression(*this, r, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

void TFicheImpResultatSimulations::Remplir(uint32_t lignesParPage) {
    ConstructionImpSimulations c(lignesParPage, Colonnes(), TextePeriodeImpResultats(), CouleurAlternanceLignes(true, Configuration.CouleurAlternance),
                                 ImprimerNomProf);
    // les données de l'écran, rendues telles quelles après les classes construites pour l'impression
    const ResultatsSimulation ecran = TableauResultatsSimulation;
    // Gathers the printed name, teacher and colour of the columns, then adds the class to the
    // rows. AjouterClasse finishes with these local columns before they are destroyed.
    auto classe = [&](uint32_t numero, const ResultatsSimulation& r) {
        std::vector<ColonneImpSimulations> colonnes;
        for (const ColonneResultatSimulation& col : r.Colonnes) {
            if (!col.Affichee) continue;
            ColonneImpSimulations ci;
            if (const auto s = LireEnregistrement<Service>(col.Service)) {
                ci.Principale = s->Principal != 0;
                if (s->Professeur) ci.Professeur = FormaterNomPrenomProfesseur(s->Professeur, true, false);
                // For a service that is not principal, its subject number is looked up among the
                // sub-subjects, whose label is printed in place of the subject's.
                if (!ci.Principale) {
                    if (const auto sm = LireEnregistrement<SousMatiere>(s->Matiere)) ci.Matiere = sm->Libelle.Texte();
                }
            }
            if (const auto m = LireEnregistrement<Matiere>(col.Matiere)) {
                // The subject's own label is used for a principal service, and also when no
                // service or sub-subject label was found.
                if (ci.Matiere.empty()) ci.Matiere = m->Libelle.Texte();
                ci.Couleur = CouleurDeMetaMatiere(m->MetaMatiere);
            }
            colonnes.push_back(ci);
        }
        std::string nom;
        LireNomClasse(numero, nom);
        c.AjouterClasse(nom, r, colonnes);
    };
    switch (RessourceCochee(*QRVCLImprimante1)) {
    case TRessourceImpression::Selection:
        // The selection reuses the results as displayed, without recomputing them, and prints
        // nothing if they have not been built.
        if (ecran.Construits) classe(ecran.Classe, ecran);
        break;
    case TRessourceImpression::Extraction:
    case TRessourceImpression::Tout: {
        const bool tout = RessourceCochee(*QRVCLImprimante1) == TRessourceImpression::Tout;
        std::vector<uint32_t> classes = tout ? ClassesParNom() : ClassesExtraites();
        for (uint32_t numero : classes) {
            // Building replaces the contents of the shared table, so the screen's sort column has
            // to be set again and the pupils sorted before the class is laid out.
            ConstruireResultatsSimulation({numero});
            TableauResultatsSimulation.ColonneTri = ecran.ColonneTri;
            TrierElevesSimulation(ecran.ColonneTri);
            classe(numero, TableauResultatsSimulation);
        }
        // Gives the screen its own class and order back once the other classes have been laid out.
        TableauResultatsSimulation = ecran;
        break;
    }
    }
    lignes_.Verser(c.Lignes);
}

void TFicheImpResultatSimulations::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    const TQRVCLReport& r = QRVCLReport1;
    const double p = (r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10;
    const double f = r.Font.Size() - 2;
    const double w = f * 90 / 8, l = f * 380 / 8;
    // Starts at the name column plus one and a third value columns. Only the name column is
    // actually created from this, so at least that extra width stays free at the right of the
    // table.
    double g = w * 4 / 3 + l;
    const uint32_t k = ColonnesImpSimulations(p, int32_t(f));
    auto peintre = [this](int colonne) {
        // Each column keeps its own index in its painter; nothing is drawn unless the row was read
        // and a current row exists.
        return [this, colonne](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& canvas, TRect&) {
            if (etat.LigneLue && lignes_.Existe()) Peindre(colonne, b, ligne, canvas);
        };
    };
    // When the page is too narrow for this base width, neither the name column nor any value
    // column is created.
    if (p > g) bande->AjouterColonne(0, 255, l, peintre(0));
    double precedente = w;
    for (uint32_t c = 1; c <= k; ++c) {
        // A column never exceeds the width left or the one before it. At size 8 with 540 usable,
        // the count is raised to 1 although only 40 remains, so that column is 40 wide rather than
        // 90.
        const double largeur = std::min(precedente, std::min(w, p - g));
        if (largeur <= 0) break;
        bande->AjouterColonne(0, 255, largeur, peintre(int(c)));
        g += largeur;
        precedente = largeur;
    }
}

bool TFicheImpResultatSimulations::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

// Column 0 is the pupil's name and column c shows cell c - 1, while the band counts its columns
// from 1: cell column c is therefore band column c + 1. Cells spanning several rows or columns are
// drawn once, from their first row and column.
void TFicheImpResultatSimulations::Peindre(int colonne, TQRVCLBande& b, int32_t ligne, TCanvas& c) {
    const TLigneSimulationImp& l = lignes_.Courante();
    if (l.Genre == kSimImpVide) return;
    const int32_t taille = QRVCLReport1.Font.Size() - 2;
    PoliceCelluleImp base(c, taille);
    auto region = [&b, ligne](int premiere, int derniere, int lignes) {
        TRect r{};
        b.CalculerPositionColonnes(r, premiere, derniere);
        b.CalculerPositionLignes(r, ligne, ligne + lignes - 1);
        return r;
    };
    // For black and white printing, the backgrounds passed through here become white and the inks
    // black, whatever colours the row holds.
    const auto fond = [this](uint32_t x) { return TColor(noirEtBlanc_ ? kBlancImpSim : x); };
    const auto encre = [this](uint32_t x) { return TColor(noirEtBlanc_ ? 0 : x); };
    const uint16_t droite = DT_RIGHT | DT_VCENTER | DT_SINGLELINE, milieu = DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                   gauche = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
    const int32_t s = int32_t(l.NombreSimulations);
    if (colonne == 0) {
        switch (l.Genre) {
        case kSimImpTitre: {
            TRect r = region(1, 1, 2);
            r.Right += r.Width() / 8;
            b.DefinirPoliceCellule(c, clBlack, fsBold);
            b.EcrireTexteCellule(c, r, l.Libelle.Texte(), DT_LEFT | DT_WORDBREAK, false, ".");
            return;
        }
        case kSimImpSimulation:
            // The rows after the first have an empty label and draw nothing, which leaves the tall
            // cell with the pupil count intact.
            if (!l.Libelle.Texte().empty())
                b.DessinerCellule(c, region(1, 1, std::max(1, s)), l.Libelle.Texte(), milieu, kTousBordsImpSim, fond(kArgentImpSim), 0, encre(kBleuImpSim), true);
            return;
        case kSimImpCorps: b.DessinerCellule(c, region(1, 1, 1), l.Libelle.Texte(), gauche, kTousBordsImpSim, fond(kArgentImpSim), fsBold, clBlack, true); return;
        case kSimImpMoyenne: b.DessinerCellule(c, region(1, 1, 1), l.Libelle.Texte(), droite, bcHaut, clWhite, 0, encre(kBleuImpSim), true); return;
        default: return;
        }
    }
    const size_t i = size_t(colonne - 1);
    // Hidden cells stop here. This keeps the remaining simulation columns from painting over a
    // name cell that already covers them.
    if (i >= kColonnesImpSimulations || !l.Visibles[i]) return;
    const std::string t = l.Cellules[i].Texte();
    const TFontStyles style = l.Gras[i] ? fsBold : 0;
    const int32_t bandeColonnes = b.RecupereNombreColonnes();
    switch (l.Genre) {
    case kSimImpMatiere: {
        if (colonne <= s) {
            // « MOYENNES » au-dessus des colonnes des simulations
            if (colonne != 1) return;
            // With 3 simulations, the heading covers band columns 2 to 4; the upper limit keeps it
            // within the columns that were really created.
            b.DessinerCellule(c, region(2, std::min(s + 1, bandeColonnes), 1), t, milieu, kTousBordsImpSim, fond(l.CouleursFond[i]), style,
                              encre(l.CouleursTexte[i]), true);
            return;
        }
        const TRect r = region(colonne + 1, colonne + 1, 1);
        const double h = r.Height();
        b.DessinerFaceBarre3D(c, r, 6, 27.0, false, ligne, fond(l.CouleursFond[i]));
        std::string texte = t;
        b.DefinirPoliceCellule(c, clBlack, style);
        // The name is cut before being drawn on the slant, to about 6.7 times the row height: a
        // height of 40 leaves a length of 268.
        TQRVCLBande::TronquerTexte(texte, c, r, ".", int32_t(std::lround(std::sqrt(45.0) * h)));
        TQRVCLBande::EcrireTexteVertical(c, r, texte, 63, 0);
        std::string second = l.SecondsTextes[i].Texte();
        if (!second.empty()) {
            PoliceCelluleImp petite(c, taille - 3);
            // The teacher's name goes in the right half of the cell, in smaller italics, so that
            // it runs beside the subject's name.
            TRect milieuCellule = r;
            milieuCellule.Left += r.Width() / 2;
            b.DefinirPoliceCellule(c, clBlack, fsItalic);
            TQRVCLBande::TronquerTexte(second, c, milieuCellule, ".", int32_t(std::lround(std::sqrt(45.0) * h)));
            TQRVCLBande::EcrireTexteVertical(c, milieuCellule, second, 63, 0);
        }
        return;
    }
    case kSimImpSimulation: {
        if (colonne <= s) {
            // le nom de la simulation k couvre ses colonnes et ses lignes jusqu'à la dernière
            const int32_t reste = s - colonne;
            // With 3 simulations, the first name covers 3 columns by 3 rows, the second 2 by 2
            // starting one step right and down, the third a single cell. Each covers part of the
            // one before, so the rows have to be painted from top to bottom.
            const TRect r = region(colonne + 1, std::min(s + 1, bandeColonnes), reste + 1);
            b.DessinerCellule(c, r, t, DT_LEFT | DT_TOP | DT_SINGLELINE, kTousBordsImpSim, fond(l.CouleursFond[i]), style, encre(l.CouleursTexte[i]), true);
            return;
        }
        const TRect r = region(colonne + 1, colonne + 1, 1);
        TRect dedans = r;
        // A tenth of the height is left white around the coefficient: a cell 40 high has a margin
        // of 4 on each side. The framed white cell must be drawn first, or it would cover the
        // coloured one.
        const int32_t marge = r.Height() / 10;
        dedans.Left += marge, dedans.Right -= marge, dedans.Top += marge, dedans.Bottom -= marge;
        b.DessinerCellule(c, r, "", milieu, kTousBordsImpSim, clWhite, 0, clBlack, false);
        b.DessinerCellule(c, dedans, t, milieu, 0, fond(l.CouleursFond[i]), style, encre(l.CouleursTexte[i]), true);
        return;
    }
    case kSimImpCorps:
    case kSimImpMoyenne:
        b.DessinerCellule(c, region(colonne + 1, colonne + 1, 1), t, t.empty() ? milieu : droite, kTousBordsImpSim, fond(l.CouleursFond[i]), style,
                          encre(l.CouleursTexte[i]), true);
        return;
    default: return;
    }
}

// ---- L'aiguillage ----------------------------------------------------------------------------

bool LancerImpResultatSimulations(bool requeteSeule) {
    // A mere query answers yes without creating the form.
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpResultatSimulations>();
}

void InitialiserImpResultatSimulations() { InscrireImpressionEcran(kCleImpSimulations, LancerImpResultatSimulations); }

void FinaliserImpResultatSimulations() {
    // An open form is closed before its key is withdrawn from the dispatcher.
    if (OuverteImpSimulations) OuverteImpSimulations->Close();
    DesinscrireImpressionEcran(kCleImpSimulations);
}

} // namespace tvl
