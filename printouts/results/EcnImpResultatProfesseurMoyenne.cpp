/*
 * Prints teacher result averages, either one table per teacher or a single table comparing
 * teachers, from a form holding a print panel. A pass starts in Imprimer, which hands
 * LancerPassageImpression a callback: Construire turns the calculated tables into a flat list of
 * typed rows already cut into pages, copied into lignes_. Lire then selects a row and Peindre
 * draws one column of it according to its kind. Building and drawing are linked by conventions
 * held in the rows: "#" for a place past the last column, an empty TexteA for the first heading
 * line. Column widths are computed again in three places from the same font size and page width,
 * and these must agree. Panel settings live in one property subtree per mode, chosen by
 * Comparatif.
 */
#include "printouts/results/EcnImpResultatProfesseurMoyenne.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <utility>

#include "basefile/EnteteBase.h"
#include "basefile/FichiersAnnexes.h"
#include "controls/EtatFenetre.h"
#include "controls/VclDialogue.h"
#include "dialogs/PeriodeAffichee.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "print/engine/VclQrBande.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "printouts/results/OutilsImpResultats.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/ResultatsProfesseurs.h"
#include "tables/notes/TableauMoyennes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlPeriodes.h"

namespace tvl {

namespace {

using namespace vcl;

// Serves twice: as the root of the saved print options and as the key under which the launcher is
// registered, so changing it affects both.
constexpr const char* kOptionsImpResultatProfesseur = "impResultatProfesseurMoyenne";
// The mode flag sits in the root tree, beside the two subtrees below, because it must be read
// before knowing which subtree to load.
constexpr const char* kModeImpResultatProfesseur = "BIsUnTableauComparatif";
constexpr const char* kArbreComparatifImpResultatProfesseur = "ComparatifDesProfesseurs";
constexpr const char* kArbreParProfesseurImpResultatProfesseur = "TableauParProfesseur";
constexpr const char* kAlternerImpResultatProfesseur = "BAlternerCouleurFond";
constexpr const char* kTitreImpResultatProfesseur = "EcnAffResultatGroupeClasseMoyenneMoyGen";
constexpr uint32_t kBlancImpResultatProfesseur = 0x00FFFFFF;
// Deux titres, la ligne vide, deux lignes d'en-tête, la dernière ligne et celle du niveau.
constexpr uint32_t kLignesMinImpResultatProfesseur = 7;
constexpr uint8_t kTousBordsImpResultatProfesseur = bcGauche | bcBas | bcDroite | bcHaut;

// The last form built, kept so that FinaliserImpResultatProfesseurMoyenne can close it. It does
// not own the form.
TFicheImpResultatProfesseurMoyenne* OuverteImpResultatProfesseur = nullptr;


} // namespace

// ---- Les données ------------------------------------------------------------------------------

// Le texte de la période : la plage de dates du mode de calcul par dates, sinon ce que montre le
// choix de période, sinon la période de la sélection partagée.
std::string TextePeriodeImpResultats() {
    const ContexteCalcul k = ContexteCalculAffiche();
    // The date range takes precedence over the displayed period and returns at once, so the two
    // fallbacks below do not apply in this mode.
    if (k.Mode == 3)
        return TraduireCle("TvlConstDu") + " " + DateEnTexteCourt(k.Periodes.Selection.DateDebut) + " " + TraduireCle("TvlConstAu") +
               " " + DateEnTexteCourt(k.Periodes.Selection.DateFin);
    // Falls back to the shared selection when no displayed text can be read; a zero period there
    // is not looked up.
    std::string t;
    if (!LireTextePeriodeAffichee(t) && AffichagePeriodes.Selection.Periode) RecupererNomPeriode(AffichagePeriodes.Selection.Periode, t);
    return t;
}


std::string TexteCelluleImpResultatProfesseur(TNote valeur) {
    // Peindre compares the cell text with this same "-" to centre it, so the mark must stay
    // identical in both places.
    const std::string t = NoteEstRenseignee(valeur) ? NoteDuTableauEnTexte(valeur) : std::string();
    return t.empty() && valeur == kNoteSansValeurEncore ? "-" : t;
}

// Taken once when the form opens and kept in a const member: a selection changed afterwards does
// not alter the teachers or the period text used by the form.
DemandeImpResultatProfesseur DemandeResultatsProfesseurs() {
    return {ProfesseursDansLOrdreDesNoms(SelectionRessources[kVueRessourceProfesseurs].OrdreSelection()), TextePeriodeImpResultats()};
}

// Widths grow in proportion to the font size, with size 8 as the base. At size 8 and 1900 tenths
// of a millimetre, the name takes 380, the average 100 and the right reserve 120, so place is 600;
// (1900 - 600) / 90 gives 14 subject columns of 90, ending at 1860.
DispositionImpResultatProfesseur DisposerColonnesResultatProfesseur(double largeurUtile, int32_t taille) {
    DispositionImpResultatProfesseur d;
    const double s = taille;
    d.Nom = s * 380 / 8;
    d.Moyenne = s * 100 / 8;
    double colonne = s * 90 / 8;
    // quatre tiers d'une colonne de matière restent libres à droite
    double place = d.Nom + d.Moyenne + 4 * colonne / 3;
    // A font size of zero would give a zero column width, hence the test before dividing.
    const double tranche = colonne > 0 ? std::floor((largeurUtile - place) / colonne) : 1;
    // At least one column is kept even when none fits whole, so a slice can always advance through
    // the table; the upper bound is the size of the Textes and Fonds arrays.
    d.ColonnesTranche = uint32_t(std::clamp(tranche, 1.0, double(kColonnesTrancheResultatProfesseur)));
    d.NomEtMoyenne = place < largeurUtile;
    for (uint32_t i = 0; i < d.ColonnesTranche; ++i) {
        // Matters when the lower bound of one column was forced: at size 8 with 650 available,
        // place is 600 and the column shrinks to 50. With 600 or less nothing is left, no width is
        // stored and Suffisante returns false.
        const double w = std::min(colonne, largeurUtile - place);
        colonne = w;
        if (w > 0) d.Matieres.push_back(w);
        place += w;
    }
    return d;
}

// ---- Le document -----------------------------------------------------------------------------

ConstructionImpResultatProfesseur::ConstructionImpResultatProfesseur(uint32_t lignesParPage, uint32_t colonnesTranche, bool comparatif,
                                                                     std::string periode)
    : r_(std::max(1u, lignesParPage)), n_(std::clamp(colonnesTranche, 1u, kColonnesTrancheResultatProfesseur)), comparatif_(comparatif),
      periode_(std::move(periode)) {}

// Returns a reference into the Lignes vector, which the next Ajouter may invalidate by
// reallocating. Finish filling a row before adding another.
TLigneImpResultatProfesseur& ConstructionImpResultatProfesseur::Ajouter(uint8_t genre) {
    TLigneImpResultatProfesseur& l = Lignes.emplace_back();
    l = TLigneImpResultatProfesseur{};
    // Numbers start at 1, since the row is already counted in the size. Construire replaces this
    // number with the one from the printed document.
    l.Numero = uint32_t(Lignes.size());
    l.Genre = genre;
    std::fill(std::begin(l.Fonds), std::end(l.Fonds), kBlancImpResultatProfesseur);
    return l;
}

// Takes three lines, which with the two heading lines makes five at the top of a page. The first
// title stays empty in the comparative table, as it covers several teachers.
void ConstructionImpResultatProfesseur::AjouterTitres() {
    Ajouter(kRpTitre).TexteA.Affecter(comparatif_ ? std::string() : tableau_->Professeur);
    Ajouter(kRpTitre).TexteA.Affecter(TraduireCle("EcnDevoirPeriode") + " : " + periode_);
    Ajouter(kRpVide);
}

void ConstructionImpResultatProfesseur::AjouterEnteteColonnes() {
    // TexteA is left empty on purpose: Peindre tells the first heading line from the second by it.
    // This row must also be completed before niveaux is added, because of the reference.
    TLigneImpResultatProfesseur& matieres = Ajouter(kRpEntete);
    matieres.TexteB.Affecter(TraduireCle("TvlConstMoyenne"));
    for (uint32_t i = 0; i < nombre_; ++i) {
        const ColonneResultatsProfesseursLue& c = tableau_->Colonnes[decalage_ + i];
        matieres.Textes[i].Affecter(c.Matiere);
        matieres.Fonds[i] = c.Couleur;
    }
    TLigneImpResultatProfesseur& niveaux = Ajouter(kRpEntete);
    niveaux.TexteA.Affecter(TraduireCle(comparatif_ ? "TvlConstProfesseur" : "TvlConstClasse"));
    // In a per-teacher table the second line keeps empty subject texts, so Peindre skips those
    // cells and relies on the frame it drew from the first line.
    if (!comparatif_) return;
    for (uint32_t i = 0; i < nombre_; ++i) {
        const ColonneResultatsProfesseursLue& c = tableau_->Colonnes[decalage_ + i];
        niveaux.Fonds[i] = c.Couleur;
        niveaux.Textes[i].Affecter(c.AvecNiveau ? TraduireCle("EcnAffResultatProfesseurMoyenneNiv") + " " + c.Niveau
                                                : TraduireCle("EcnAffResultatProfesseurMoyenneSansNiveau") + " ");
    }
}

// Une page pleine n'en reçoit pas de vide : la tranche suivante commence sur la page d'après, sans
// page blanche entre elles.
void ConstructionImpResultatProfesseur::CompleterPage() {
    // With 50 lines per page and 47 already placed, three blank rows are added and the next row
    // opens a page.
    const uint32_t place = Place();
    if (place == 0) return;
    for (uint32_t k = place; k < r_; ++k) Ajouter(kRpVide);
}

// Ensures that the requested number of lines fits on the current page, repeating titles and
// headings when a page starts. With 50 lines per page and 49 used, asking for 1 fits exactly;
// asking for 2 gives 51, so one blank row is added and the five heading lines open the next page.
void ConstructionImpResultatProfesseur::ReserverLignes(uint32_t lignes) {
    if (Place() == 0) {
        AjouterTitres();
        AjouterEnteteColonnes();
    }
    if (Place() + lignes > r_) {
        CompleterPage();
        AjouterTitres();
        AjouterEnteteColonnes();
    }
}

// Expects to begin at the top of a page, which holds because each slice ends with CompleterPage.
// The whole list of rows is repeated for each slice: 30 columns at 14 per slice give slices of 14,
// 14 and 2, starting at columns 0, 14 and 28.
void ConstructionImpResultatProfesseur::AjouterTableau(const TableauImpResultatProfesseur& tableau) {
    // Borrowed for the duration of the call, since callers pass temporaries; it is reset to null
    // at the end so that no dangling pointer remains.
    tableau_ = &tableau;
    decalage_ = 0;
    uint32_t restant = uint32_t(tableau.Colonnes.size());
    while (restant > 0) {
        nombre_ = std::min(n_, restant);
        AjouterTitres();
        AjouterEnteteColonnes();
        for (size_t j = 0; j < tableau.Rangs.size(); ++j) {
            const RangResultatsProfesseursLu& rang = tableau.Rangs[j];
            // The last row asks for two lines so that the level averages, added below without a
            // reservation of their own, stay on the same page as that row.
            ReserverLignes(j + 1 == tableau.Rangs.size() ? 2 : 1);
            TLigneImpResultatProfesseur& l = Ajouter(kRpLigne);
            l.TexteA.Affecter(rang.Nom);
            l.TexteB.Affecter(NoteDuTableauEnTexte(rang.Moyenne));
            // The full array is filled, beyond the current slice too: "#" tells Peindre to draw
            // nothing there, whereas an empty text, used when a row has fewer values than columns,
            // still gets a bordered cell.
            for (uint32_t i = 0; i < kColonnesTrancheResultatProfesseur; ++i)
                l.Textes[i].Affecter(i >= nombre_ ? std::string("#")
                                     : decalage_ + i < rang.Valeurs.size() ? TexteCelluleImpResultatProfesseur(rang.Valeurs[decalage_ + i])
                                                                           : std::string());
        }
        TLigneImpResultatProfesseur& niveau = Ajouter(kRpMoyennesNiveau);
        niveau.TexteA.Affecter(TraduireCle("EcnAffResultatProfesseurMoyenneDuNiveau") + " ");
        for (uint32_t i = 0; i < kColonnesTrancheResultatProfesseur; ++i)
            niveau.Textes[i].Affecter(i >= nombre_ ? std::string("#") : NoteDuTableauEnTexte(tableau.Colonnes[decalage_ + i].Moyenne));
        CompleterPage();
        // nombre_ is at least 1 here, because n_ is clamped to 1 or more, so the loop ends.
        restant -= nombre_;
        decalage_ += nombre_;
    }
    tableau_ = nullptr;
}

// ---- La fiche --------------------------------------------------------------------------------

TFicheImpResultatProfesseurMoyenne::TFicheImpResultatProfesseurMoyenne(QWidget* owner)
    : TFicheImpResultatProfesseurMoyenne(DemandeResultatsProfesseurs(), owner) {}

// The controls are created and connected here, but their texts and saved values wait for FormShow.
// Erreur is filled rather than an exception thrown when there is no teacher to print.
TFicheImpResultatProfesseurMoyenne::TFicheImpResultatProfesseurMoyenne(DemandeImpResultatProfesseur demande, QWidget* owner)
    : TForm(owner), Demande(std::move(demande)) {
    setObjectName("FicheImpResultatProfesseurMoyenne");
    QRVCLReport1.LignesFixes = 1;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true, .TailleMin = 6, .TailleMax = 20});
    LabelChoixModeImpression = new QLabel(this);
    LabelChoixModeImpression->setObjectName("LabelChoixModeImpression");
    ComboBoxModeImpression = new QComboBox(this);
    ComboBoxModeImpression->setObjectName("ComboBoxModeImpression");
    GroupBox2 = vcl::Child<QGroupBox>(this, "GroupBox2");
    GroupBox2->resize(250, 48);
    CheckBoxAlternerCouleurFondLigne = vcl::Child<QCheckBox>(GroupBox2, "CheckBoxAlternerCouleurFondLigne").Bounds(10, 18, 230, 20);
    QObject::connect(CheckBoxAlternerCouleurFondLigne, &QCheckBox::clicked, [this] { CheckBoxAlternerCouleurFondLigneClick(); });
    // Unlike the check box's clicked signal, this one also fires when code changes the index,
    // which is why the methods that fill or set the list block signals.
    QObject::connect(ComboBoxModeImpression, &QComboBox::currentIndexChanged, this, [this](int) { ComboBoxModeImpressionChange(); });
    RelierFicheImpression(this);
    if (ProfesseursCompterNonHistoriques() == 0) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteImpResultatProfesseur = this;
}

TFicheImpResultatProfesseurMoyenne::~TFicheImpResultatProfesseurMoyenne() {
    // Compares before clearing: if a second form has been built since, the pointer belongs to that
    // one and must survive the destruction of this one.
    if (OuverteImpResultatProfesseur == this) OuverteImpResultatProfesseur = nullptr;
}

// The result depends on the current value of Comparatif, so options must be saved before that
// field changes and loaded after.
TProprietes* TFicheImpResultatProfesseurMoyenne::ArbreMode() const {
    return SousArbreProprietes(ObtenirProprietesImpression().ObtenirProprietes(kOptionsImpResultatProfesseur),
                                          Comparatif ? kArbreComparatifImpResultatProfesseur : kArbreParProfesseurImpResultatProfesseur);
}

// The order matters: the mode is read first, then that mode's options are loaded, then the
// controls and the availability of the selection button are brought into line with them.
void TFicheImpResultatProfesseurMoyenne::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 495, 485, TraduireCle("EcnImpResultatProfesseurMoyenneLblTitreFenetre"));
    // la liste des modes au-dessus du panneau
    constexpr int kHautModes = 30;
    LabelChoixModeImpression->setGeometry(8, 6, 150, 20);
    ComboBoxModeImpression->setGeometry(160, 4, 300, 22);
    QRVCLImprimante1->setGeometry(0, kHautModes, 495, 485 - kHautModes);
    if (TProprietes* arbre = ObtenirProprietesImpression().ObtenirProprietes(kOptionsImpResultatProfesseur)) {
        Comparatif = arbre->LireBooleen(kModeImpResultatProfesseur, false);
        // Creates the missing flag with its default value, as saving goes through Modifier on this
        // key instead of adding it.
        if (!arbre->Existe(kModeImpResultatProfesseur)) arbre->AjouterBooleen(kModeImpResultatProfesseur, Comparatif);
        SousArbreProprietes(arbre, kArbreComparatifImpResultatProfesseur);
        SousArbreProprietes(arbre, kArbreParProfesseurImpResultatProfesseur);
    }
    ChargerOptionsModeResultatProfesseur();
    // The three counts come from the same sources as NombreChoisi, so the number shown beside a
    // button agrees with the one tested before a comparative print.
    QRVCLImprimante1->DefinirNombreSelection(int32_t(Demande.Selection.size()), true);
    QRVCLImprimante1->DefinirNombreExtraction(int32_t(ProfesseursCompterExtraits()), true);
    QRVCLImprimante1->DefinirNombreTout(int32_t(ProfesseursCompterNonHistoriques()), true);
    AppliquerOptionsResultatProfesseur();
    QRVCLImprimante1->AjouterControleMiseEnPage(GroupBox2);
    GroupBox2->setTitle(AnsiToQString(" " + TraduireCle("EcnImpNotesSaisieLblGBoxOptionDeListe") + " "));
    CheckBoxAlternerCouleurFondLigne->setText(AnsiToQString(TraduireCle("EcnImpNotesSaisieLblCBoxAlternerCouleurFondLigne")));
    LabelChoixModeImpression->setText(AnsiToQString(TraduireCle("EcnImpResultatClasseMoyenneLblChoixModeImpression")));
}

void TFicheImpResultatProfesseurMoyenne::ChargerOptionsModeResultatProfesseur() {
    TProprietes* p = ArbreMode();
    QRVCLImprimante1->ChargerProprietes(p, false);
    // Set after the panel's properties are loaded, so the name from the current database is the
    // one that stands.
    QRVCLImprimante1->SetA_NomEtablissement(ParametresBaseCourante().NomImprime.Texte());
    AlternerCouleurFond = p ? p->LireBooleen(kAlternerImpResultatProfesseur, true) : true;
    // Without the blocker, clear() would signal index -1, which ComboBoxModeImpressionChange reads
    // as the per-teacher mode: while loading the comparative mode it would save the options and
    // switch back in the middle of the work.
    const QSignalBlocker bloque(ComboBoxModeImpression);
    // The entries' order is a contract: index 0 is the table per teacher and index 1 the
    // comparative one, as tested in ComboBoxModeImpressionChange.
    ComboBoxModeImpression->clear();
    for (const char* cle : {"TvlImpResultatMoyenneCBoxModeImpressionTabProf", "TvlImpResultatMoyenneCBoxModeImpressionTabCompProf"})
        ComboBoxModeImpression->addItem(AnsiToQString(TraduireCle(cle)));
    ComboBoxModeImpression->setCurrentIndex(Comparatif ? 1 : 0);
}

void TFicheImpResultatProfesseurMoyenne::AppliquerOptionsResultatProfesseur() {
    {
        const QSignalBlocker bloque(CheckBoxAlternerCouleurFondLigne);
        CheckBoxAlternerCouleurFondLigne->setChecked(AlternerCouleurFond);
    }
    {
        const QSignalBlocker bloque(ComboBoxModeImpression);
        ComboBoxModeImpression->setCurrentIndex(Comparatif ? 1 : 0);
    }
    ActiverSelection();
}

// "Sélection" n'a de sens qu'avec un professeur choisi, deux pour le comparatif.
void TFicheImpResultatProfesseurMoyenne::ActiverSelection() { ActiverSelectionImp(*QRVCLImprimante1, Demande.Selection.size(), Comparatif); }

// Writes the mode into the root tree, then the remaining settings into the subtree of that mode;
// the other mode's subtree is left as it was.
void TFicheImpResultatProfesseurMoyenne::SauverOptionsResultatProfesseur() {
    if (TProprietes* arbre = ObtenirProprietesImpression().ObtenirProprietes(kOptionsImpResultatProfesseur)) {
        TValeur v;
        ConstruireValeurBooleen(Comparatif, v);
        arbre->Modifier(kModeImpResultatProfesseur, v);
    }
    TProprietes* p = ArbreMode();
    if (!p) return;
    // Emptying also removes the alternation flag, so it has to be added again after the panel has
    // written its own settings.
    p->Vider();
    QRVCLImprimante1->SauverProprietes(p);
    p->AjouterBooleen(kAlternerImpResultatProfesseur, AlternerCouleurFond);
}

void TFicheImpResultatProfesseurMoyenne::FormClose() { SauverOptionsResultatProfesseur(); }

void TFicheImpResultatProfesseurMoyenne::CheckBoxAlternerCouleurFondLigneClick() {
    // Just the field changes here; it reaches the saved options when the mode changes or the form
    // closes.
    AlternerCouleurFond = CheckBoxAlternerCouleurFondLigne->isChecked();
}

void TFicheImpResultatProfesseurMoyenne::ComboBoxModeImpressionChange() {
    const bool comparatif = ComboBoxModeImpression->currentIndex() == 1;
    if (comparatif == Comparatif) return;
    // Saved while Comparatif still names the mode being left. Swapping this with the next line
    // would write the old mode's settings into the new mode's subtree.
    SauverOptionsResultatProfesseur();
    Comparatif = comparatif;
    ChargerOptionsModeResultatProfesseur();
    AppliquerOptionsResultatProfesseur();
}

void TFicheImpResultatProfesseurMoyenne::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle(kTitreImpResultatProfesseur));
    QRVCLImprimante1->SetSelectionPortrait(true);
}

void TFicheImpResultatProfesseurMoyenne::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

uint32_t TFicheImpResultatProfesseurMoyenne::NombreChoisi() const {
    switch (RessourceCochee(*QRVCLImprimante1)) {
    case TRessourceImpression::Extraction: return ProfesseursCompterExtraits();
    case TRessourceImpression::Tout: return ProfesseursCompterNonHistoriques();
    default: return uint32_t(Demande.Selection.size());
    }
}

bool TFicheImpResultatProfesseurMoyenne::Imprimer(bool apercu) {
    // Cleared first so that a refused comparison does not leave the result of the previous pass
    // behind.
    DernierPassage = {};
    if (Comparatif && NombreChoisi() < 2) {
        AfficherMessage(true, TraduireCle("EcnImpResultatProfesseurMoyenneComparatifDeuxProfesseurs"), "", gmSimple, mbOK);
        return false;
    }
    TQRVCLReport& r = QRVCLReport1;
    // Must live until the pass returns: during that time the report's font is two sizes above the
    // panel's, and the "- 2" in the layouts and in Peindre gets back to the panel size.
    const PoliceRapportImp police(r);
    // Read once per pass, so the cells drawn by Peindre agree with each other on colour.
    noirEtBlanc_ = QRVCLImprimante1->ImprimerNoirEtBlanc();
    PassageImpression p;
    p.TitreDocument = "TAVELIN - " + TraduireCle(kTitreImpResultatProfesseur);
    p.LignesFixes = 1;
    p.LignesParPageMin = kLignesMinImpResultatProfesseur;
    // sans place pour le nom, la moyenne et une colonne de matière, ses cellules n'auraient où s'imprimer
    p.LargeurSuffisante = [&r] {
        // Page measures are multiplied by 10 to reach tenths of a millimetre: a width of 210 with
        // margins of 10 on each side gives 1900.
        return DisposerColonnesResultatProfesseur((r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10, r.Font.Size() - 2).Suffisante();
    };
    p.Remplir = [this](uint32_t parPage) { Construire(parPage); };
    DernierPassage = LancerPassageImpression(*this, r, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

void TFicheImpResultatProfesseurMoyenne::Construire(uint32_t lignesParPage) {
    TQRVCLReport& r = QRVCLReport1;
    // Same formula as in QRVCLReport1DefinirColonne: the slice length used to build the rows has
    // to match the number of subject columns declared on the band, or columns would be lost or
    // left blank.
    const DispositionImpResultatProfesseur d =
        DisposerColonnesResultatProfesseur((r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10, r.Font.Size() - 2);
    ConstructionImpResultatProfesseur c(lignesParPage, d.ColonnesTranche, Comparatif, Demande.Periode);
    const bool vue = EtatResultatsProfesseursCourant && EtatResultatsProfesseursCourant->Lignes;
    // One table per teacher, each starting on a fresh page because AjouterTableau completes its
    // last one.
    auto chacun = [&](const std::vector<uint32_t>& professeurs) {
        for (uint32_t p : professeurs) c.AjouterTableau(CalculerTableauResultatsProfesseurs({p}));
    };
    switch (RessourceCochee(*QRVCLImprimante1)) {
    case TRessourceImpression::Selection: {
        // The displayed table is reused for a comparison or for a single teacher. With three
        // teachers chosen in per-teacher mode, three separate tables are needed, so each is
        // calculated on its own.
        const std::vector<uint32_t>& choisis = Demande.Selection;
        // la vue montre la sélection : ses données, dans son tri
        if (vue && (Comparatif || choisis.size() == 1)) c.AjouterTableau(LireTableauResultatsProfesseurs());
        else if (Comparatif) c.AjouterTableau(CalculerTableauResultatsProfesseurs(choisis));
        else chacun(choisis);
        break;
    }
    case TRessourceImpression::Extraction:
        if (Comparatif) c.AjouterTableau(CalculerTableauResultatsProfesseurs(ProfesseursExtraitsDansLOrdre()));
        else chacun(ProfesseursExtraitsDansLOrdre());
        break;
    case TRessourceImpression::Tout:
        if (Comparatif) c.AjouterTableau(CalculerTableauResultatsProfesseurs(TousProfesseursDansLOrdreDesNoms()));
        else chacun(TousProfesseursDansLOrdreDesNoms());
        break;
    }
    for (const TLigneImpResultatProfesseur& l : c.Lignes) {
        TLigneImpResultatProfesseur& n = lignes_.Nouvelle();
        // The assignment below copies the whole row, Numero included, so the number held by the
        // document's new row is set aside and put back before the row is added.
        const uint32_t numero = n.Numero;
        n = l;
        n.Numero = numero;
        lignes_.Ajouter();
    }
}

void TFicheImpResultatProfesseurMoyenne::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // Columns are appended below, so those from an earlier definition must go first.
    bande->LibererColonnes();
    TQRVCLReport& r = QRVCLReport1;
    const DispositionImpResultatProfesseur d =
        DisposerColonnesResultatProfesseur((r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10, r.Font.Size() - 2);
    // Gives each column its own drawing function with k captured by value: 1 is the name, 2 the
    // average, and 3 onwards the subjects. Nothing is drawn unless a row has been read, since
    // Peindre uses the current row without testing it.
    auto peintre = [this](int k) {
        return [this, k](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& canvas, TRect&) {
            if (etat.LigneLue && lignes_.Existe()) Peindre(k, b, ligne, canvas);
        };
    };
    if (d.NomEtMoyenne) {
        bande->AjouterColonne(0, 255, d.Nom, peintre(1));
        bande->AjouterColonne(0, 255, d.Moyenne, peintre(2));
    }
    for (size_t i = 0; i < d.Matieres.size(); ++i) bande->AjouterColonne(0, 255, d.Matieres[i], peintre(int(i) + 3));
}

bool TFicheImpResultatProfesseurMoyenne::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

void TFicheImpResultatProfesseurMoyenne::Peindre(int k, TQRVCLBande& b, int32_t ligne, TCanvas& c) {
    const TLigneImpResultatProfesseur& l = lignes_.Courante();
    if (l.Genre == kRpVide) return;
    // Rectangle over a range of band columns, counted from 1, and a number of lines starting at
    // the current one; it lets a cell extend over its neighbours.
    auto region = [&b, ligne](int premiere, int derniere, int lignes) {
        TRect r{};
        b.CalculerPositionColonnes(r, premiere, derniere);
        b.CalculerPositionLignes(r, ligne, ligne + lignes - 1);
        return r;
    };
    // les cellules à la taille du panneau : le rapport a la sienne + 2 le temps du passage
    const int32_t taille = QRVCLReport1.Font.Size() - 2;
    PoliceCelluleImp base(c, taille);
    const uint16_t milieu = DT_CENTER | DT_VCENTER | DT_SINGLELINE, droite = DT_RIGHT | DT_VCENTER | DT_SINGLELINE,
                   gauche = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
    // les lignes qui alternent : les rangs pairs de la bande
    const bool alternee = AlternerCouleurFond && (ligne - int32_t(QRVCLReport1.LignesFixes)) % 2 == 0;
    const TColor alternance = TColor(CouleurAlternanceLignes(true, Configuration.CouleurAlternance));
    // Band column 3 is index 0 in Textes and Fonds. For columns 1 and 2 the index is negative,
    // hence the k >= 3 tests before each use.
    const int i = k - 3; // la colonne de la tranche
    const std::string texte = k >= 3 ? l.Textes[i].Texte() : std::string();
    if (k >= 3 && texte == "#") return;
    const TColor fond = k >= 3 && !noirEtBlanc_ ? TColor(l.Fonds[i]) : clWhite;

    switch (l.Genre) {
    case kRpTitre: {
        // The title is drawn once, from the name column, over two lines and an eighth wider than
        // that column; the other columns leave the space alone.
        if (k != 1) return;
        TRect r = region(1, 1, 2);
        r.Right += r.Width() / 8;
        b.DefinirPoliceCellule(c, clBlack, fsBold);
        b.EcrireTexteCellule(c, r, l.TexteA.Texte(), DT_LEFT | DT_WORDBREAK, false, ".");
        return;
    }
    case kRpEntete: {
        const bool premiere = l.TexteA.Texte().empty();
        const TRect r = region(k, k, 1);
        const double h = r.Height();
        if (k == 1) {
            if (!premiere) b.DessinerCellule(c, r, l.TexteA.Texte(), milieu, kTousBordsImpResultatProfesseur, clSilver, 0, clBlue, false);
            return;
        }
        // l'en-tête oblique : trois lignes à droite pour six de haut
        const double angle = std::atan(0.5) * 180 / M_PI;
        std::string t = k == 2 ? l.TexteB.Texte() : texte;
        if (t.empty()) return;
        // The usable length along the slant is the hypotenuse of three line heights across and six
        // up: sqrt(9 + 36) = sqrt(45), about 6.7 heights. The slope is 26.6 degrees from the
        // vertical, so about 63 from the horizontal. The font is set before truncating, because
        // the cut depends on the size and style in force on the canvas.
        auto ecrire = [&](TRect ancre, int32_t corps, TFontStyles style, TColor encre) {
            PoliceCelluleImp police(c, corps);
            b.DefinirPoliceCellule(c, encre, style);
            TQRVCLBande::TronquerTexte(t, c, ancre, ".", int32_t(std::lround(std::sqrt(45.0) * h)));
            TQRVCLBande::EcrireTexteVertical(c, ancre, t, 63, 0);
        };
        if (k == 2) {
            if (!premiere) return;
            b.DessinerFaceBarre3D(c, r, 6, angle, true, ligne, clSilver);
            ecrire(r, taille, 0, clBlue);
            return;
        }
        if (premiere) {
            b.DessinerFaceBarre3D(c, r, 6, angle, false, ligne, fond);
            // The frame under the slanted heading is drawn from the first line, as the second line
            // returns early in a per-teacher table where its texts are empty. In the comparative
            // table the second line draws over it with the level.
            const TRect dessous = region(k, k, 2);
            TRect bas = dessous;
            bas.Top = r.Bottom;
            b.DessinerCellule(c, bas, "", milieu, kTousBordsImpResultatProfesseur, fond, 0, clBlack, false);
            ecrire(r, taille - 2, fsBold, clBlack);
        } else {
            b.DessinerCellule(c, r, "", milieu, kTousBordsImpResultatProfesseur, fond, 0, clBlack, false);
            // The anchor's bottom becomes the top of this line, which is the bottom edge used for
            // the subject name, and it starts a third of a column further right, so the level runs
            // beside the subject in the slanted heading.
            TRect ancre = r;
            ancre.Left = r.Left + r.Width() / 3;
            ancre.Bottom = r.Top;
            ecrire(ancre, taille - 3, 0, clBlack);
        }
        return;
    }
    // The label spans the name and average columns, so column 2 draws nothing itself and would
    // otherwise cover it.
    case kRpMoyennesNiveau:
        if (k == 1) b.DessinerCellule(c, region(1, 2, 1), l.TexteA.Texte(), droite, bcHaut, clWhite, 0, clBlue, false);
        else if (k >= 3) b.DessinerCellule(c, region(k, k, 1), texte, droite, kTousBordsImpResultatProfesseur, clWhite, fsItalic, clBlack, true);
        return;
    case kRpLigne: {
        // In black and white the alternation is silver on the name and average alone; subject
        // cells stay white, as the separate choice of colour below shows. In colour, the same
        // shade covers the full row.
        const TColor rang = !alternee ? clWhite : noirEtBlanc_ ? clSilver : alternance;
        if (k == 1) b.DessinerCellule(c, region(1, 1, 1), l.TexteA.Texte(), gauche, kTousBordsImpResultatProfesseur, rang, fsBold, clBlack, false);
        else if (k == 2) b.DessinerCellule(c, region(2, 2, 1), l.TexteB.Texte(), droite, kTousBordsImpResultatProfesseur, rang, fsBold, clBlack, false);
        else {
            const TColor cellule = alternee && !noirEtBlanc_ ? alternance : clWhite;
            b.DessinerCellule(c, region(k, k, 1), texte, texte == "-" ? milieu : droite, kTousBordsImpResultatProfesseur, cellule, 0, clBlack, true);
        }
        return;
    }
    default: return;
    }
}

// ---- L'aiguillage ----------------------------------------------------------------------------

bool LancerImpResultatProfesseurMoyenne(bool requeteSeule) {
    // la vue des moyennes par professeur est ancrée : son état est publié
    if (!EtatResultatsProfesseursCourant) return false;
    // A query stops here with a positive answer, before any form is created.
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpResultatProfesseurMoyenne>();
}

void InitialiserImpResultatProfesseurMoyenne() {
    InscrireImpressionEcran(kOptionsImpResultatProfesseur, LancerImpResultatProfesseurMoyenne);
}

// Closes a form still open before withdrawing the launcher from the dispatch.
void FinaliserImpResultatProfesseurMoyenne() {
    if (OuverteImpResultatProfesseur) OuverteImpResultatProfesseur->Close();
    DesinscrireImpressionEcran(kOptionsImpResultatProfesseur);
}

} // namespace tvl
