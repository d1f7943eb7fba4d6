// Le bas de la fiche d'identité de l'élève : la scolarité des élèves sélectionnés. Dates d'entrée et
// de sortie, dernier établissement, puis deux onglets : l'année en cours (classes et groupes datés,
// B2i, ASSR, AFPS, redoublement, formation, options, régime et repas de la semaine, statut) et
// l'année précédente (formation, classe, établissement, options communes).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QList>
#include <QPoint>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <vector>

#include "basefile/OuvertureBase.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "people/pupils/DatesScolarite.h"
#include "people/pupils/EcnAffInfosEleveIdent.h"
#include "people/pupils/EcnChangementClasse.h"
#include "people/pupils/EcnChangementGroupe.h"
#include "people/pupils/EcnEleve.h"
#include "people/pupils/picklists/ListesChoixIdentite.h"
#include "people/pupils/picklists/RegimeHebdomadaire.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlMEF.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "controls/DialoguesPourEcrans.h"
#include "people/ImpressionPourPersonnes.h"

namespace tvl {

namespace {

// Builds, fills, wires and lays out the schooling half of the pupil sheet. The tables have a
// current record, so display methods first move to a pupil and then read EleveCourant(), with a
// position guard around most loops. A user's change goes through a handler that tests MiseAJour
// and the selection, writes to the store, then in most cases rebuilds the resource list and calls
// Rafraichir, which shows what was really stored. ConstruireScolarite has to run before the other
// methods, as it creates the widgets they use. Row counts and RegimeHebdomadaireAffiche feed
// DisposerScolarite, so filling comes before layout.
constexpr uint8_t kGenreStatutEcnAffInfosEleveScolarite = 3;
constexpr uint32_t kIndexEtablissements = 3, kIndexLibelles = 2;
constexpr uint8_t kAnneePrecedente = 0, kAnneeCourante = 1;
// Background of a meal cell that the day does not offer; BasculerRepasRegimeHebdomadaire refuses a
// click on the same cells.
const QColor kGrisRepas(0xE1, 0xE1, 0xE1);

// The table pointer is asked for again at each use and can be null: LireOptions and PoserOption
// test it before moving in the table.
TTableStockage* TE_EcnAffInfosEleveScolarite() { return UniteEleves().Table(); }
TSelectionRessource& SelectionEcnAffInfosEleveScolarite() { return SelectionRessources[kVueRessourceEleves]; }
std::string TexteEcnAffInfosEleveScolarite(const char* cle) { return TraduireCle(cle); }
QString Q_EcnAffInfosEleveScolarite(const std::string& t) { return win::ToQString(t); }
// Makes the first selected pupil the current record, so that EleveCourant() can be read just
// after. A first number of 0 means an empty selection; the && then stops before any move and the
// result is false.
bool AllerAuPremierEcnAffInfosEleveScolarite() { return SelectionEcnAffInfosEleveScolarite().Premier() && StockageAllerAuRecord(TE_EcnAffInfosEleveScolarite(), SelectionEcnAffInfosEleveScolarite().Premier()); }
// First day of the school year as a whole number of days, without its time part. The lists take
// P() to P() + 364 as the year: with 45000 as first day, the last one is 45364.
double P() { return std::floor(PremiereDateAnneeRelations()); }

// Les numéros d'enregistrement rangés dans un combo, l'élément vide de tête compris (0).
void RangerEcnAffInfosEleveScolarite(QComboBox* combo, const QList<uint>& numeros) { combo->setProperty("numeros", QVariant::fromValue(numeros)); }
// The list runs parallel to the combo's items: position i holds the record number of item i. A
// combo on which nothing was stored gives an empty list, so lookups in it find nothing rather than
// fail.
QList<uint> Numeros(QComboBox* combo) { return combo->property("numeros").value<QList<uint>>(); }
// Gives 0 for no current item, for an index past the stored numbers and for the empty head item.
// With numbers {0, 12, 40}, index 2 gives 40, while index 0 and index -1 both give 0.
uint32_t NumeroChoisi(QComboBox* combo) {
    const QList<uint> n = Numeros(combo);
    const int i = combo->currentIndex();
    return i >= 0 && i < n.size() ? n[i] : 0;
}
// L'élément d'un enregistrement ; aucun (-1) quand il n'y est pas et que `vide` ne le veut pas à 0.
void MontrerEcnAffInfosEleveScolarite(QComboBox* combo, uint32_t numero, bool zeroVide = true) {
    // A field that refers to nothing. Index 0 is right only for a combo that starts with an empty
    // item; CBClasseAP has none, so its caller passes false and gets -1, no item shown.
    if (numero == 0) {
        combo->setCurrentIndex(zeroVide ? 0 : -1);
        return;
    }
    // indexOf gives -1 for a record that is not among the items; raised to 0, it shows the empty
    // head item of the combos that have one.
    combo->setCurrentIndex(std::max(0, int(Numeros(combo).indexOf(numero))));
}

// Fills a combo from a table walked in the order of the given index. Both callbacks read the
// table's current record: garder says whether it gets an item, texte gives its caption. Items and
// numbers are appended together, because NumeroChoisi and MontrerEcnAffInfosEleveScolarite match
// them by position alone.
void RemplirComboTable(QComboBox* combo, TUniteTable& u, uint32_t index, bool avecVide,
                       const std::function<bool()>& garder, const std::function<std::string()>& texte) {
    QList<uint> numeros;
    combo->clear();
    if (avecVide) {
        combo->addItem(QString());
        numeros.append(0);
    }
    if (TTableStockage* t = u.Table()) {
        // The walk moves the table's current record, which other code may be relying on, hence the
        // guard for the length of this block.
        TPositionSauvee garde(t);
        u.Parcourir(index, [&] {
            if (garder()) {
                combo->addItem(Q_EcnAffInfosEleveScolarite(texte()));
                numeros.append(StockageNumeroRecordCourant(t));
            }
            // The same answer for a kept and a skipped record, so that the walk goes on to the end
            // of the table.
            return false;
        });
    }
    // Stored even when the table is missing: the numbers of an earlier filling must not outlive
    // the items that were cleared.
    RangerEcnAffInfosEleveScolarite(combo, numeros);
}

// Runs texte with the wanted record as the current one and gives back its text. The result is
// empty when the table is missing, the number is 0 or the record cannot be reached, and texte is
// not called then. The regime displays use it for what their callback does, and ignore the text.
std::string NomDe(TUniteTable& u, uint32_t numero, const std::function<std::string()>& texte) {
    TTableStockage* t = u.Table();
    if (!t || numero == 0) return {};
    TPositionSauvee garde(t);
    return StockageAllerAuRecord(t, numero) ? texte() : std::string();
}

// Les options d'un élève pour une année, par rang : la matière et l'enregistrement de l'option.
struct OptionsDeEleve {
    // Indexed directly by rank, so slot 0 stays unused and 13 slots serve ranks 1 to 12;
    // kRangsOptions must not exceed 12. A 0 in Matiere means no option at that rank, a 0 in
    // Relation no record to modify or remove.
    std::array<uint32_t, 13> Matiere{}, Relation{};
};
// Gives an all-zero result when a table is missing or the pupil cannot be reached. The pupil table
// is guarded here but the relation table is not, which is why PoserOption goes to its relation by
// number after this call.
OptionsDeEleve LireOptions(uint32_t eleve, uint8_t annee) {
    OptionsDeEleve o;
    TTableStockage* tr = UniteRelationsMatiereEleve().Table();
    if (!TE_EcnAffInfosEleveScolarite() || !tr) return o;
    TPositionSauvee garde(TE_EcnAffInfosEleveScolarite());
    if (!StockageAllerAuRecord(TE_EcnAffInfosEleveScolarite(), eleve)) return o;
    // The walk receives no pupil number: it depends on the pupil made current just above. The
    // callback captures nothing, so its result structure travels through the void pointer.
    ParcourirMatieresDeEleve(
        [](void* d) {
            auto* o = static_cast<OptionsDeEleve*>(d);
            const RelationMatiereEleve& r = RelationMatiereEleveCourante();
            // A rank outside 1 to kRangsOptions would write outside the arrays and is ignored. If
            // two relations carry the same rank, the last one met is kept.
            if (r.Rang >= 1 && r.Rang <= kRangsOptions) {
                o->Matiere[size_t(r.Rang)] = r.Matiere;
                o->Relation[size_t(r.Rang)] = StockageNumeroRecordCourant(UniteRelationsMatiereEleve().Table());
            }
            return false;
        },
        &o, annee);
    return o;
}

// Une option d'un rang posée, remplacée ou retirée (matière 0) pour l'élève courant.
bool PoserOption(uint32_t matiere, int rang, uint8_t annee) {
    // Works on the current pupil, so callers move to that pupil first. An out-of-range rank is
    // refused before it can index the arrays.
    TTableStockage* tr = UniteRelationsMatiereEleve().Table();
    if (!TE_EcnAffInfosEleveScolarite() || !tr || rang < 1 || rang > kRangsOptions) return false;
    // The number is taken before the other moves, since a new relation created at the end has to
    // name this pupil.
    const uint32_t eleve = StockageNumeroRecordCourant(TE_EcnAffInfosEleveScolarite());
    const OptionsDeEleve o = LireOptions(eleve, annee);
    const uint32_t relation = o.Relation[size_t(rang)];
    // Subject 0 asks for removal. Without a relation at this rank there is nothing to remove and
    // the result is false.
    if (matiere == 0) {
        if (relation == 0 || !StockageAllerAuRecord(tr, relation)) return false;
        SupprimerRelationMatiereEleve();
        return true;
    }
    // An option already at this rank has its subject replaced in place, so the rank keeps a single
    // relation. A new one is created only when none exists or the recorded one cannot be reached.
    if (relation != 0 && StockageAllerAuRecord(tr, relation)) return ModifierMatiereRelationMatiereEleve(matiere);
    return CreerRelationMatiereEleve(matiere, eleve, rang, true, annee);
}

// Common base of the lists on both tabs: whole rows, one at a time, no row header. LargeurTotale
// counts on that hidden header, as it adds up only columns and frame.
QTableWidget* Liste(QWidget* parent, const char* nom, const QStringList& titres) {
    auto* l = new QTableWidget(0, int(titres.size()), parent);
    l->setObjectName(nom);
    l->setHorizontalHeaderLabels(titres);
    l->verticalHeader()->hide();
    // Cells cannot be typed in: changes go through double-clicks that open a dialog, or a click
    // for the meals, and the text is then redrawn from the store.
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->horizontalHeader()->setHighlightSections(false);
    QFont f = l->horizontalHeader()->font();
    f.setBold(true);
    l->horizontalHeader()->setFont(f);
    // The columns go down to 40 pixels in the smallest width class, so long titles wrap instead of
    // being cut.
    l->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    return l;
}

// With fixe the cell is drawn as a row heading, bold on the button colour, for option ranks and
// day names. The table takes ownership of the item once it is handed to setItem.
QTableWidgetItem* CelluleEcnAffInfosEleveScolarite(const std::string& texte, bool fixe = false) {
    auto* i = new QTableWidgetItem(Q_EcnAffInfosEleveScolarite(texte));
    if (fixe) {
        QFont f = i->font();
        f.setBold(true);
        i->setFont(f);
        i->setBackground(QApplication::palette().button());
    }
    return i;
}

// Le nom d'une classe ou d'un groupe, dont la bulle montre le nom entier quand la colonne le coupe.
QTableWidgetItem* CelluleNomEcnAffInfosEleveScolarite(const std::string& nom) {
    QTableWidgetItem* i = CelluleEcnAffInfosEleveScolarite(nom);
    i->setToolTip(Q_EcnAffInfosEleveScolarite(nom));
    return i;
}

// The three buttons of the previous-year tab pass no tooltip text, in which case none is set.
QPushButton* Bouton(QWidget* parent, const char* nom, const std::string& bulle = {}) {
    auto* b = new QPushButton("...", parent);
    b->setObjectName(nom);
    if (!bulle.empty()) b->setToolTip(Q_EcnAffInfosEleveScolarite(bulle));
    return b;
}

QLabel* Etiquette(QWidget* parent, const std::string& texte) { return new QLabel(Q_EcnAffInfosEleveScolarite(texte), parent); }

QFrame* Separateur(QWidget* parent, bool vertical) {
    auto* f = new QFrame(parent);
    f->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

// A date of 0 means no date and gives an empty cell instead of the calendar's origin.
std::string DateCourteEcnAffInfosEleveScolarite(double d) { return d > 0 ? DateEnTexteCourt(d) : std::string(); }

// La largeur de chaque colonne de la liste selon la classe de largeur (1 à 6).
int Largeur(const int (&t)[6], int classe) { return t[std::clamp(classe, 1, 6) - 1]; }
// One row per column of the options list (rank, code, label), one entry per width class. In class
// 4 the columns take 80, 60 and 100 pixels, 240 in all.
constexpr int kColonnesOptions[3][6] = {{62, 72, 72, 80, 90, 100}, {46, 54, 54, 60, 70, 80}, {60, 80, 90, 100, 110, 120}};
// Same layout for the previous year, wider in the two largest classes: 330 pixels in class 6,
// against 300 for the current year.
constexpr int kColonnesOptionsAP[3][6] = {{62, 72, 72, 80, 100, 120}, {46, 54, 54, 60, 70, 80}, {60, 80, 90, 100, 115, 130}};
// One width shared by the three columns of the classes, groups and meals lists: class 4 gives 3 x
// 70 = 210 pixels.
constexpr int kColonnesDatees[6] = {40, 50, 60, 70, 80, 90};
// Row heights, chosen by the height class of the window, whereas the other tables here are indexed
// by its width class.
constexpr int kHauteursLignes[6] = {16, 17, 18, 19, 20, 20};
// Point sizes used when GrandesPolices is set; the next table serves otherwise.
constexpr int kPolicesGrandes[6] = {8, 8, 8, 9, 10, 10};
constexpr int kPolices[6] = {6, 7, 7, 7, 8, 8};

// Before the main window has a layout, class 4 stands in for both width and height, so that sizes
// can be worked out at any time.
int ClasseLargeur() { return DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 4; }
int ClasseHauteur() { return DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseHauteur : 4; }
int MargeListe() { return DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ListeMarge : 0; }

// La largeur dont la liste a besoin : ses colonnes, son cadre.
int LargeurTotale(QTableWidget* l) {
    // Counts neither a row header, hidden by Liste, nor a scroll bar, which DisposerScolarite adds
    // itself when a list has more rows than it shows.
    int w = 2 * l->frameWidth();
    for (int c = 0; c < l->columnCount(); ++c) w += l->columnWidth(c);
    return w;
}
// La hauteur de la liste pour au plus n lignes, l'en-tête compris.
int HauteurLignes(QTableWidget* l, int n) {
    // Uses the default row height that DimensionnerListesScolarite sets, so that method has to run
    // first. With rows of 19 pixels, three rows add 57 to the title row and the frame.
    return l->horizontalHeader()->height() + 2 * l->frameWidth() + std::max(0, n) * l->verticalHeader()->defaultSectionSize();
}

} // namespace

// ---- Construction -----------------------------------------------------------------------------------

void TFicheAffichageInfosEleveIdent::ConstruireScolarite() {
    // The dates, the last school and the tab control lie directly on the sheet's scrolled panel;
    // everything created after them belongs to one of the two pages.
    QWidget* p = PanelEleveIdent;
    VyxPanelScolarite = vcl::Child<TVyxPanel>(p, "VyxPanelScolarite").Color(vcl::clNavy);
    VyxPanelScolarite->Font().SetColor(vcl::clWhite);
    VyxPanelScolarite->Font().SetStyle(vcl::fsBold);
    VyxPanelScolarite->SetAlignment(vcl::TAlignment::taLeftJustify);
    LabelDateDEntree = Etiquette(p, TexteEcnAffInfosEleveScolarite("EcnAffInfosEleveIdentDateDEntree"));
    VyxPanelDateDEntree = Champ(p, "VyxPanelDateDEntree");
    LabelDateDeSortie = Etiquette(p, TexteEcnAffInfosEleveScolarite("EcnAffInfosEleveIdentDateDeSortie"));
    VyxPanelDateDeSortie = Champ(p, "VyxPanelDateDeSortie");
    LabelDernierEtablissement = Etiquette(p, TexteEcnAffInfosEleveScolarite("EcnAffInfosEleveIdentDernierEtab"));
    CBDernierEtablissement = vcl::Child<QComboBox>(p, "CBDernierEtablissement");
    BtnDernierEtablissement = Bouton(p, "BtnDernierEtablissement", TexteEcnAffInfosEleveScolarite("EcnAffInfosEleveIdentEdDernierEtab"));
    SeparateurScolarite = Separateur(p, false);

    PageControlAnnees = vcl::Child<QTabWidget>(p, "PageControlAnnees");
    PageControlAnnees->setDocumentMode(true);
    // Both pages are created without a parent; addTab places them in the tab control, which then
    // owns them.
    TabSheetAnneeEnCours = vcl::Child<QWidget>(nullptr, "TabSheetAnneeEnCours");
    TabSheetAnneePrecedente = vcl::Child<QWidget>(nullptr, "TabSheetAnneePrecedente");
    PageControlAnnees->addTab(TabSheetAnneeEnCours, Q_EcnAffInfosEleveScolarite(TexteEcnAffInfosEleveScolarite("EcnAffInfosEleveIdentAnneeEnCours")));
    PageControlAnnees->addTab(TabSheetAnneePrecedente, Q_EcnAffInfosEleveScolarite(TexteEcnAffInfosEleveScolarite("EcnAffInfosEleveAnneePrecedente")));

    QWidget* ac = TabSheetAnneeEnCours;
    // The column order is a rule: the double-click handlers take column 1 as the entry date and
    // the one after it as the exit date.
    const QStringList datees{Q_EcnAffInfosEleveScolarite(TexteEcnAffInfosEleveScolarite("TvlConstNom")), Q_EcnAffInfosEleveScolarite(TexteEcnAffInfosEleveScolarite("EcnAffInfosEleveIdentEntree")),
                             Q_EcnAffInfosEleveScolarite(TexteEcnAffInfosEleveScolarite("EcnAffInfosEleveIdentSortie"))};
    CBEleveRedoublant = vcl::Child<QCheckBox>(ac, "CBEleveRedoublant")
            .Caption(TexteEcnAffInfosEleveScolarite("EcnAffInfosEleveIdentEleveRedoublant"));
    LabelClasseAC = Etiquette(ac, TexteEcnAffInfosEleveScolarite("TvlConstClasses"));
    ListeClasses = Liste(ac, "ListeClasses", datees);
    LabelGroupes = Etiquette(ac, TexteEcnAffInfosEleveScolarite("TvlConstGroupes"));
    ListeGroupes = Liste(ac, "ListeGroupes", datees);
    LabelB2i = Etiquette(ac, TexteEcnAffInfosEleveScolarite("EcnAffInfosEleveIdentB2i"));
    CBB2I = vcl::Child<QComboBox>(ac, "CBB2I");
    LabelASSR = Etiquette(ac, TexteEcnAffInfosEleveScolarite("EcnAffInfosEleveIdentASSR"));
    CBASSR = vcl::Child<QComboBox>(ac, "CBASSR");
    // Items are added in level order, so an item's index is the level itself and
    // ConnecterScolarite passes it on as the value to store. Another order, or an empty item at
    // the top, would shift the stored levels.
    for (uint8_t n = 0; n <= 3; ++n) {
        std::string t;
        TexteNiveauB2I(n, t);
        CBB2I->addItem(Q_EcnAffInfosEleveScolarite(t));
        TexteNiveauASSR(n, t);
        CBASSR->addItem(Q_EcnAffInfosEleveScolarite(t));
    }
    CBTitulaireAFPS = vcl::Child<QCheckBox>(ac, "CBTitulaireAFPS")
            .Caption(TexteEcnAffInfosEleveScolarite("EcnAffInfosEleveIdentEleveTitulaireAFPS"));
    SeparateurAnneeEnCours = Separateur(ac, true);
    LabelFormationAC = Etiquette(ac, TexteEcnAffInfosEleveScolarite("EcnAffInfosEleveIdentFormation"));
    CBFormationAC = vcl::Child<QComboBox>(ac, "CBFormationAC");
    BtnFormationAC = Bouton(ac, "BtnFormationAC", TexteEcnAffInfosEleveScolarite("EcnAffInfosEleveIdentEdFormationAC"));
    LabelOptions = Etiquette(ac, TexteEcnAffInfosEleveScolarite("EcnAffInfosEleveIdentOptions"));
    // The first title is empty because that column holds the rank headings written by
    // EcrireOption.
    const QStringList options{QString(), Q_EcnAffInfosEleveScolarite(TexteEcnAffInfosEleveScolarite("TvlConstCode")), Q_EcnAffInfosEleveScolarite(TexteEcnAffInfosEleveScolarite("TvlConstLibelle"))};
    ListeOptions = Liste(ac, "ListeOptions", options);
    LabelQualite = Etiquette(ac, TexteEcnAffInfosEleveScolarite("EcnAffInfosEleveIdentQualite"));
    CBQualite = vcl::Child<QComboBox>(ac, "CBQualite");
    BtnQualite = Bouton(ac, "BtnQualite", TexteEcnAffInfosEleveScolarite("EcnAffInfosEleveIdentEdQualite"));
    ListeRegimeHebdomadaire = Liste(ac, "ListeRegimeHebdomadaire",
                                    {Q_EcnAffInfosEleveScolarite(TexteEcnAffInfosEleveScolarite("EcnAffInfosEleveIdentJours")), Q_EcnAffInfosEleveScolarite(TexteEcnAffInfosEleveScolarite("EcnAffInfosEleveIdentMidi")),
                                     Q_EcnAffInfosEleveScolarite(TexteEcnAffInfosEleveScolarite("EcnAffInfosEleveIdentSoir"))});
    // A click on a meal toggles it, so no row of this list is ever highlighted.
    ListeRegimeHebdomadaire->setSelectionMode(QAbstractItemView::NoSelection);
    LabelStatutEleve = Etiquette(ac, TexteEcnAffInfosEleveScolarite("EcnAffInfosEleveIdentStatut"));
    CBStatutEleve = vcl::Child<QComboBox>(ac, "CBStatutEleve");
    BtnStatutEleve = Bouton(ac, "BtnStatutEleve", TexteEcnAffInfosEleveScolarite("EcnAffInfosEleveIdentEdStatut"));

    QWidget* ap = TabSheetAnneePrecedente;
    LabelFormationAP = Etiquette(ap, TexteEcnAffInfosEleveScolarite("EcnAffAnneePrecedenteFormation"));
    CBFormationAP = vcl::Child<QComboBox>(ap, "CBFormationAP");
    BtnFormationAP = Bouton(ap, "BtnFormationAP");
    LabelOptionsAP = Etiquette(ap, TexteEcnAffInfosEleveScolarite("EcnAffAnneePrecedenteOptions"));
    ListeOptionsAnneePrecedente = Liste(ap, "ListeOptionsAnneePrecedente", options);
    SeparateurAnneePrecedente = Separateur(ap, true);
    LabelClasseAP = Etiquette(ap, TexteEcnAffInfosEleveScolarite("TvlConstClasse"));
    CBClasseAP = vcl::Child<QComboBox>(ap, "CBClasseAP");
    BtnClasseAP = Bouton(ap, "BtnClasseAP");
    LabelEtablissementAP = Etiquette(ap, TexteEcnAffInfosEleveScolarite("EcnAffAnneePrecedenteEtablissement"));
    CBEtablissementAP = vcl::Child<QComboBox>(ap, "CBEtablissementAP");
    BtnEtablissementAP = Bouton(ap, "BtnEtablissementAP");

    // Les droits du moment de la création décident une fois pour toutes des listes modifiables.
    const bool modifiable = EstAdministrateurEnModification() || AutoriseModifFicheEleve();
    // The answer is kept on each list as the "modifiable" property, which the click handlers read
    // back before they open a dialog or change a meal. A list that cannot be modified also loses
    // its row selection.
    for (QTableWidget* l : {ListeClasses, ListeGroupes, ListeOptions, ListeRegimeHebdomadaire}) {
        l->setProperty("modifiable", modifiable);
        if (!modifiable) l->setSelectionMode(QAbstractItemView::NoSelection);
    }
    ListeRegimeHebdomadaire->setSelectionMode(QAbstractItemView::NoSelection);
    // This list depends on AutoriseModifFicheEleve alone, while the four above also accept
    // EstAdministrateurEnModification.
    ListeOptionsAnneePrecedente->setProperty("modifiable", AutoriseModifFicheEleve());
    if (!AutoriseModifFicheEleve()) ListeOptionsAnneePrecedente->setSelectionMode(QAbstractItemView::NoSelection);
    // Events of these four lists go through this form's eventFilter before the lists see them. The
    // meals list is left out.
    for (QTableWidget* l : {ListeClasses, ListeGroupes, ListeOptions, ListeOptionsAnneePrecedente}) l->installEventFilter(this);
    // Same call as the one InitialiserListeRegimeHebdomadaire makes for an empty selection: the
    // week starts out belonging to no pupil.
    CreerTableRegimeHebdomadaire();
}

// Links each control to its handler with signals that only the user raises: activated and clicked
// do not fire when the code sets an index or a check mark. Showing a pupil therefore writes
// nothing back to the records.
void TFicheAffichageInfosEleveIdent::ConnecterScolarite() {
    using Combo = QComboBox;
    const auto activated = qOverload<int>(&Combo::activated);
    // The index is the level. Without the max, an index of -1 converted to unsigned would become
    // 4294967295.
    QObject::connect(CBB2I, activated,
                     [this](int i) { ChangerScolarite(int(ChampEleve::TitulaireB2I), uint32_t(std::max(0, i))); });
    QObject::connect(CBASSR, activated,
                     [this](int i) { ChangerScolarite(int(ChampEleve::CertificationSecurite), uint32_t(std::max(0, i))); });
    QObject::connect(CBFormationAC, activated,
                     [this](int) { ChangerScolarite(int(ChampEleve::MEFPourLAnnee), NumeroChoisi(CBFormationAC)); });
    QObject::connect(CBEleveRedoublant, &QCheckBox::clicked, [this](bool coche) {
        // A click on a box in its mixed state makes it checked, so the whole selection gets the
        // value. Dropping the third state leaves later clicks with yes and no only.
        CBEleveRedoublant->setTristate(false);
        ChangerScolarite(int(ChampEleve::Redoublant), coche ? 1u : 0u);
    });
    QObject::connect(CBTitulaireAFPS, &QCheckBox::clicked, [this](bool) { CBTitulaireAFPSClick(); });
    QObject::connect(CBDernierEtablissement, activated, [this](int) { CBDernierEtablissementChange(); });
    QObject::connect(CBQualite, activated, [this](int) { CBQualiteChange(); });
    QObject::connect(CBStatutEleve, activated, [this](int) { CBStatutEleveChange(); });
    QObject::connect(CBFormationAP, activated, [this](int) { CBFormationAPChange(); });
    QObject::connect(CBClasseAP, activated, [this](int) { CBClasseAPChange(); });
    QObject::connect(CBEtablissementAP, activated, [this](int) { CBEtablissementAPChange(); });
    QObject::connect(BtnDernierEtablissement, &QPushButton::clicked, [this] { BtnDernierEtablissementClick(); });
    QObject::connect(BtnFormationAC, &QPushButton::clicked, [this] { BtnFormationACClick(); });
    QObject::connect(BtnQualite, &QPushButton::clicked, [this] { BtnQualiteClick(); });
    QObject::connect(BtnStatutEleve, &QPushButton::clicked, [this] { BtnStatutEleveClick(); });
    QObject::connect(BtnFormationAP, &QPushButton::clicked, [this] { BtnFormationAPClick(); });
    QObject::connect(BtnClasseAP, &QPushButton::clicked, [this] { BtnClasseAPClick(); });
    QObject::connect(BtnEtablissementAP, &QPushButton::clicked, [this] { BtnEtablissementAPClick(); });
    // la ligne de classe choisie, à la souris ou au clavier, donne ses groupes
    QObject::connect(ListeClasses, &QTableWidget::currentCellChanged, [this](int ligne, int, int avant, int) {
        // Two cases are left out: while ActualiserListeClasses fills the list, since it refreshes
        // the groups itself at the end, and when only the column changed, since the class is still
        // the same.
        if (!MiseAJour && ligne != avant) ActualiserListeGroupes();
    });
    // Row and column are both passed, as the column decides which of the two dates is edited. The
    // options lists below need the row only.
    QObject::connect(ListeClasses, &QTableWidget::cellDoubleClicked, [this](int l, int c) { ModifierDateLigneClasse(l, c); });
    QObject::connect(ListeGroupes, &QTableWidget::cellDoubleClicked, [this](int l, int c) { ModifierDateLigneGroupe(l, c); });
    QObject::connect(ListeOptions, &QTableWidget::cellDoubleClicked, [this](int l, int) { ModifierOption(l); });
    QObject::connect(ListeOptionsAnneePrecedente, &QTableWidget::cellDoubleClicked,
                     [this](int l, int) { ModifierOptionAnneePrecedente(l); });
    QObject::connect(ListeRegimeHebdomadaire, &QTableWidget::cellClicked, [this](int l, int c) { CaseRepasClic(l, c); });
}

// ---- Remplissage ------------------------------------------------------------------------------------

void TFicheAffichageInfosEleveIdent::RemplirCombosScolarite() {
    const auto tous = [] { return true; };
    // This list and CBEtablissementAP get the same content but are filled separately, as each
    // combo carries its own record numbers.
    RemplirComboTable(CBDernierEtablissement, UniteEtablissements(), kIndexEtablissements, true, tous, [] {
        std::string t;
        FormaterNomEtablissementCourant(true, t);
        return t;
    });
    RemplirComboTable(CBEtablissementAP, UniteEtablissements(), kIndexEtablissements, true, tous, [] {
        std::string t;
        FormaterNomEtablissementCourant(true, t);
        return t;
    });
    // NumeroChoisi reads the choice made in CBFormationAC and CBFormationAP, so their filling has
    // to leave the record numbers in the same "numeros" property as RemplirComboTable does.
    RemplirComboFormations(CBFormationAC);
    RemplirComboFormations(CBFormationAP);
    RemplirComboRegimes(CBQualite);
    // The enumerations table holds several kinds of entries; the filter on Genre keeps the
    // statuses alone.
    RemplirComboTable(CBStatutEleve, UniteEnumerations(), kIndexLibelles, true,
                      [] { return EnumerationCourante().Genre == kGenreStatutEcnAffInfosEleveScolarite; },
                      [] { return EnumerationCourante().Libelle.Texte(); });
    // la classe vide par défaut, première par le nom, n'est pas proposée
    RemplirComboTable(CBClasseAP, UniteClasses(), UniteClasses().Description().IndexNom, false,
                      [] { return ClasseCourante().Nom.Longueur > 0; }, [] { return ClasseCourante().Nom.Texte(); });
}

// Shows the fields of the current pupil, so the caller must already have moved to the pupil
// wanted.
void TFicheAffichageInfosEleveIdent::AfficherScolariteEleve() {
    const Eleve& e = EleveCourant();
    MontrerEcnAffInfosEleveScolarite(CBDernierEtablissement, e.DernierEtablissement);
    CBTitulaireAFPS->setTristate(false);
    // Only the value 1 counts as holder; any other value leaves the box unchecked.
    CBTitulaireAFPS->setChecked(e.Secourisme == 1);
    SelectionnerRegimeDansCombo(e.AnneeCourante.Regime, CBQualite);
    MontrerEcnAffInfosEleveScolarite(CBStatutEleve, e.Statut);
    // Cleared first, so that the week of meals stays hidden for a pupil without a regime or whose
    // regime record cannot be reached.
    RegimeHebdomadaireAffiche = false;
    if (e.AnneeCourante.Regime)
        NomDe(UniteRegimesEleve(), e.AnneeCourante.Regime, [this] {
            // True as soon as one of the two low bits is set: a Genre of 6 gives 2 and shows the
            // week, a Genre of 4 gives 0 and hides it. DisposerScolarite reads this flag, so the
            // layout has to come afterwards.
            RegimeHebdomadaireAffiche = (RegimeEleveCourant().Genre & 3) != 0;
            return std::string();
        });
}

// Shows the values that all the selected pupils share. A combo without a common value is not
// touched and keeps what it showed before the call.
void TFicheAffichageInfosEleveIdent::AfficherScolariteCommune() {
    // Holds the value of the first pupil read by the latest call of commune. It means something
    // only when that call returned true, and the next call overwrites it, so it is used at once.
    uint32_t v = 0;
    // Compares each pupil with the first one reached. Values 5, 5, 7 leave v at 5 and give false;
    // 5, 5 gives true. Pupils that cannot be reached are skipped, and if none is reached the
    // answer is false.
    auto commune = [&](auto lire) {
        bool premier = true, meme = true;
        TPositionSauvee garde(TE_EcnAffInfosEleveScolarite());
        for (uint32_t n : SelectionEcnAffInfosEleveScolarite().OrdreSelection()) {
            if (!StockageAllerAuRecord(TE_EcnAffInfosEleveScolarite(), n)) continue;
            const uint32_t x = lire(EleveCourant());
            if (premier) v = x, premier = false;
            else if (x != v) meme = false;
        }
        return !premier && meme;
    };
    // The comparison is on holder or not, not on the stored value: pupils with 0 and 2 agree and
    // the box is unchecked.
    if (commune([](const Eleve& e) { return uint32_t(e.Secourisme == 1); })) CBTitulaireAFPS->setChecked(v != 0);
    else {
        // Holders and non-holders are mixed: the third state shows it without claiming either
        // answer.
        CBTitulaireAFPS->setTristate(true);
        CBTitulaireAFPS->setCheckState(Qt::PartiallyChecked);
    }
    RegimeHebdomadaireAffiche = false;
    if (commune([](const Eleve& e) { return e.AnneeCourante.Regime; })) {
        SelectionnerRegimeDansCombo(v, CBQualite);
        // A common value of 0 means that no selected pupil has a regime: the combo shows it, but
        // there is no record to read and the week stays hidden.
        if (v)
            NomDe(UniteRegimesEleve(), v, [this] {
                RegimeHebdomadaireAffiche = (RegimeEleveCourant().Genre & 3) != 0;
                return std::string();
            });
    }
    if (commune([](const Eleve& e) { return e.DernierEtablissement; })) MontrerEcnAffInfosEleveScolarite(CBDernierEtablissement, v);
    if (commune([](const Eleve& e) { return e.Statut; })) MontrerEcnAffInfosEleveScolarite(CBStatutEleve, v);
}

// Compares three fields in a single pass over the selection. The first pupil reached gives the
// reference values, and each later one can only turn a flag to false. A field on which they differ
// leaves its combo alone.
void TFicheAffichageInfosEleveIdent::AfficherAnneePrecedenteCommune() {
    if (SelectionEcnAffInfosEleveScolarite().Nombre() == 0) return;
    uint32_t mef = 0, classe = 0, etab = 0;
    bool memeMef = true, memeClasse = true, memeEtab = true, premier = true;
    {
        // The guard lives in this inner block, so it has ended before the combos are set below.
        TPositionSauvee garde(TE_EcnAffInfosEleveScolarite());
        for (uint32_t n : SelectionEcnAffInfosEleveScolarite().OrdreSelection()) {
            if (!StockageAllerAuRecord(TE_EcnAffInfosEleveScolarite(), n)) continue;
            const Eleve& e = EleveCourant();
            if (premier) {
                mef = e.AnneePrecedente.Mef, classe = e.ClassePrecedente, etab = e.AnneePrecedente.Etablissement;
                premier = false;
                continue;
            }
            memeMef = memeMef && e.AnneePrecedente.Mef == mef;
            memeClasse = memeClasse && e.ClassePrecedente == classe;
            memeEtab = memeEtab && e.AnneePrecedente.Etablissement == etab;
        }
    }
    // No pupil could be reached: the zeros are starting values, not a shared absence, and must not
    // be shown.
    if (premier) return;
    if (memeMef) SelectionnerFormationDansCombo(mef, CBFormationAP);
    // The class combo has no empty item, so a shared absence of class selects nothing instead of
    // its first class.
    if (memeClasse) MontrerEcnAffInfosEleveScolarite(CBClasseAP, classe, false);
    if (memeEtab) MontrerEcnAffInfosEleveScolarite(CBEtablissementAP, etab);
}

// ---- Dates d'entrée et de sortie --------------------------------------------------------------------


void FinaliserDatesScolarite() { ImpressionPersonnes = {}; }

namespace {
// Le calendrier s'ouvre à droite du champ, au point (gauche + largeur, haut) du champ pris dans le
// repère du panneau de l'identité.
QPoint PointCalendrier(TVyxPanel* identite, TVyxPanel* champ) {
    return identite->mapToGlobal(QPoint(champ->Left() + champ->Width(), champ->Top()));
}
} // namespace

void TFicheAffichageInfosEleveIdent::VyxPanelDateDEntreeDblClick() {
    // The first pupil becomes the current record; that pupil's date opens the calendar even when
    // several are selected.
    if (SelectionEcnAffInfosEleveScolarite().Nombre() == 0 || !AllerAuPremierEcnAffInfosEleveScolarite()) return;
    // Without an entry date the calendar opens on today, with the time of day removed.
    double date = EleveCourant().DateEntree > 0 ? EleveCourant().DateEntree : std::floor(Maintenant());
    const QPoint p = PointCalendrier(VyxPanelIdentite, VyxPanelDateDEntree);
    // The picker changes date in place. When it is abandoned, nothing is written and the sheet
    // stays as it is.
    if (!ImpressionPersonnes.ChoisirDate(TexteEcnAffInfosEleveScolarite("EcnClasseDateDEntree"), p.x(), p.y(), date, 0, 0, 0)) return;
    // The store is written first; the resource list and then the sheet are rebuilt from it, so
    // both show the new dates.
    ModifierDateEntreeEleves(date);
    ActualiserListeRessourcesCourante();
    Rafraichir();
}

void TFicheAffichageInfosEleveIdent::VyxPanelDateDeSortieDblClick() {
    if (SelectionEcnAffInfosEleveScolarite().Nombre() == 0 || !AllerAuPremierEcnAffInfosEleveScolarite()) return;
    // The first pupil's former exit date decides, for the whole selection, whether a question is
    // asked below.
    const double avant = EleveCourant().DateSortie;
    const double entree = EleveCourant().DateEntree;
    double date = avant > 0 ? avant : std::floor(Maintenant());
    const QPoint p = PointCalendrier(VyxPanelIdentite, VyxPanelDateDeSortie);
    if (!ImpressionPersonnes.ChoisirDate(TexteEcnAffInfosEleveScolarite("EcnClasseDateDeSortie"), p.x(), p.y(), date, entree > 0 ? entree : 0, 0, 0))
        return;
    // une première sortie suit sans question dans la classe et les groupes ; une sortie changée ou
    // retirée ne les suit que si l'utilisateur le veut
    bool repercuter = true;
    // With no former date, repercuter stays true and nothing is asked. With one, a new date asks
    // whether classes and groups should follow, and a removed date (0) asks whether the pupil
    // returns to them. Any answer other than yes leaves them as they are.
    if (avant > 0) {
        const char* cle = date > 0 ? "EcnAffInfosEleveIdentVoulezVousRepercuterLaDateDeSortieDeLEtablissementAuxGroupesEtClasse"
                                   : "EcnAffInfosEleveIdentVoulezVousReintegrezlEleveDansCesGroupesEtDansSaClasse";
        repercuter = AfficherMessage(true, TexteEcnAffInfosEleveScolarite(cle), "", gmConfirmation, mbOui | mbNon) == vcl::mrYes;
    }
    ModifierDateSortieEleves(repercuter, date);
    ActualiserListeRessourcesCourante();
    Rafraichir();
}

// ---- Classes et groupes -----------------------------------------------------------------------------

namespace {
// What AjouterLigneDatee needs, passed through the walk's void pointer: the vector to fill, the
// bounds of the year, and which kind of relation is being walked.
struct CollecteDatee {
    std::vector<TFicheAffichageInfosEleveIdent::LigneDatee>* Lignes;
    double Debut, Fin;
    bool Groupes;
};
// Called once per relation of the walk; reads the current class or group relation and appends a
// row with its dates cut to the year. For a year from 45000 to 45364, a relation from 44990 to
// 45500 becomes 45000 to 45364. It returns false so that the walk goes on.
bool AjouterLigneDatee(void* d) {
    auto* c = static_cast<CollecteDatee*>(d);
    uint32_t element;
    double debut, fin;
    if (c->Groupes) {
        const RelationGroupeEleve& r = RelationGroupeEleveCourante();
        element = r.Groupe, debut = r.DateDebut, fin = r.DateFin;
    } else {
        const RelationClasseEleve& r = RelationClasseEleveCourante();
        element = r.Classe, debut = r.DateDebut, fin = r.DateFin;
    }
    c->Lignes->push_back({element, std::max(debut, c->Debut), std::min(fin, c->Fin)});
    return false;
}
} // namespace

// Rebuilds the class rows, then the groups that depend on them. Row i of the widget is
// LignesClasses[i], and the edit and removal handlers rely on it, so sorting is done on the vector
// and not in the widget. With no pupil or several, the list is empty.
void TFicheAffichageInfosEleveIdent::ActualiserListeClasses() {
    LignesClasses.clear();
    const double p = P();
    if (SelectionEcnAffInfosEleveScolarite().Nombre() == 1 && UniteRelationsClasseEleve().Table()) {
        TPositionSauvee garde(TE_EcnAffInfosEleveScolarite());
        if (AllerAuPremierEcnAffInfosEleveScolarite()) {
            CollecteDatee c{&LignesClasses, p, p + 364, false};
            EleveParcourirClasses(AjouterLigneDatee, &c, true, p, p + 364);
        }
    }
    // The class left first comes first; for equal exit dates the record number keeps the order the
    // same from one refresh to the next.
    std::sort(LignesClasses.begin(), LignesClasses.end(), [](const LigneDatee& a, const LigneDatee& b) {
        return a.Sortie != b.Sortie ? a.Sortie < b.Sortie : a.Element < b.Element;
    });
    // The former value is put back later instead of false, since this can run inside a wider
    // update that has already set the flag.
    const bool avant = MiseAJour;
    MiseAJour = true;
    ListeClasses->clearContents();
    ListeClasses->setRowCount(int(LignesClasses.size()));
    for (size_t i = 0; i < LignesClasses.size(); ++i) {
        const LigneDatee& l = LignesClasses[i];
        ListeClasses->setItem(int(i), 0, CelluleNomEcnAffInfosEleveScolarite(NomDe(UniteClasses(), l.Element, [] { return ClasseCourante().Nom.Texte(); })));
        ListeClasses->setItem(int(i), 1, CelluleEcnAffInfosEleveScolarite(DateCourteEcnAffInfosEleveScolarite(l.Entree)));
        // An exit on the last day of the year is only the bound of the cut, so the cell stays
        // empty. With 45000 as first day, 45364 shows nothing and 45200 shows its date.
        ListeClasses->setItem(int(i), 2, CelluleEcnAffInfosEleveScolarite(l.Sortie < p + 364 ? DateCourteEcnAffInfosEleveScolarite(l.Sortie) : std::string()));
    }
    ListeClasses->clearSelection();
    // The first class becomes the current row, because ActualiserListeGroupes takes its period
    // from there.
    if (!LignesClasses.empty()) ListeClasses->setCurrentCell(0, 0);
    MiseAJour = avant;
    // Needed because the row change just made was ignored under MiseAJour. It also runs when there
    // is no class, which empties the groups list, and it comes after the flag is restored so that
    // the layout can follow.
    ActualiserListeGroupes();
}

// Lists the groups over the period of the current class row. The class dates bound the walk, but
// each row is cut to the year and not to the class: in a class from 45000 to 45100, a group
// running from 45050 to the year's end keeps those dates.
void TFicheAffichageInfosEleveIdent::ActualiserListeGroupes() {
    LignesGroupes.clear();
    const double p = P();
    // This is -1 when the list has no current row; the tests on the next line then leave the
    // groups empty.
    const int ligne = ListeClasses->currentRow();
    if (SelectionEcnAffInfosEleveScolarite().Nombre() == 1 && ligne >= 0 && size_t(ligne) < LignesClasses.size() && UniteRelationsGroupeEleve().Table()) {
        const LigneDatee& classe = LignesClasses[size_t(ligne)];
        TPositionSauvee garde(TE_EcnAffInfosEleveScolarite());
        if (AllerAuPremierEcnAffInfosEleveScolarite()) {
            CollecteDatee c{&LignesGroupes, p, p + 364, true};
            EleveParcourirGroupes(AjouterLigneDatee, &c, true, classe.Entree, classe.Sortie);
        }
    }
    // By exit, then entry, then record number; as for the classes, row i of the widget is
    // LignesGroupes[i].
    std::sort(LignesGroupes.begin(), LignesGroupes.end(), [](const LigneDatee& a, const LigneDatee& b) {
        if (a.Sortie != b.Sortie) return a.Sortie < b.Sortie;
        return a.Entree != b.Entree ? a.Entree < b.Entree : a.Element < b.Element;
    });
    ListeGroupes->clearContents();
    ListeGroupes->setRowCount(int(LignesGroupes.size()));
    for (size_t i = 0; i < LignesGroupes.size(); ++i) {
        const LigneDatee& l = LignesGroupes[i];
        ListeGroupes->setItem(int(i), 0, CelluleNomEcnAffInfosEleveScolarite(NomDe(UniteGroupes(), l.Element, [] { return GroupeCourant().Nom.Texte(); })));
        ListeGroupes->setItem(int(i), 1, CelluleEcnAffInfosEleveScolarite(DateCourteEcnAffInfosEleveScolarite(l.Entree)));
        ListeGroupes->setItem(int(i), 2, CelluleEcnAffInfosEleveScolarite(l.Sortie < p + 364 ? DateCourteEcnAffInfosEleveScolarite(l.Sortie) : std::string()));
    }
    // List heights depend on their row counts, so the sheet is laid out again, except within a
    // wider update.
    if (!MiseAJour) Disposer();
}

void TFicheAffichageInfosEleveIdent::ModifierDateLigneClasse(int ligne, int colonne) {
    // Column 0 holds the name and opens nothing. The last test also moves to the pupil, which the
    // date dialogs are not given as an argument.
    if (MiseAJour || !ListeClasses->property("modifiable").toBool() || colonne < 1 || ligne < 0 ||
        size_t(ligne) >= LignesClasses.size() || !AllerAuPremierEcnAffInfosEleveScolarite())
        return;
    const LigneDatee l = LignesClasses[size_t(ligne)];
    // Both dialogs take the date to change first and the other one after it, so the two calls pass
    // Entree and Sortie in opposite orders.
    const bool fait = colonne == 1 ? TFicheChangementClasse::ModifierDateEntree(l.Element, l.Entree, l.Sortie)
                                   : TFicheChangementClasse::ModifierDateSortie(l.Element, l.Sortie, l.Entree);
    if (fait) FichierBaseDonnees.MarquerBaseModifiee();
    // The list is read again even when the dialog changed nothing.
    ActualiserListeClasses();
}

void TFicheAffichageInfosEleveIdent::ModifierDateLigneGroupe(int ligne, int colonne) {
    if (MiseAJour || !ListeGroupes->property("modifiable").toBool() || colonne < 1 || ligne < 0 ||
        size_t(ligne) >= LignesGroupes.size() || !AllerAuPremierEcnAffInfosEleveScolarite())
        return;
    // A copy, because the refresh below empties LignesGroupes while the group is still needed to
    // find its row again.
    const LigneDatee l = LignesGroupes[size_t(ligne)];
    // ActualiserListeClasses goes back to the first class, so the row being worked on is noted
    // here and restored afterwards.
    const int classe = ListeClasses->currentRow();
    const bool fait = colonne == 1 ? TFicheChangementGroupe::ModifierDateEntree(l.Element, l.Entree, l.Sortie)
                                   : TFicheChangementGroupe::ModifierDateSortie(l.Element, l.Sortie, l.Entree);
    if (!fait) return;
    FichierBaseDonnees.MarquerBaseModifiee();
    ActualiserListeClasses();
    if (classe >= 0 && classe < ListeClasses->rowCount()) {
        ListeClasses->setCurrentCell(classe, 0);
        // setCurrentCell triggers the refresh of the groups only if the row really changes. When
        // the former class was row 0 it does not, and this call covers that case.
        ActualiserListeGroupes();
    }
    // The new date can move the group to another row, so it is looked up by its record number. If
    // the group has several rows, the last one ends up current.
    for (size_t i = 0; i < LignesGroupes.size(); ++i)
        if (LignesGroupes[i].Element == l.Element) ListeGroupes->setCurrentCell(int(i), 0);
}

void TFicheAffichageInfosEleveIdent::ListeClassesSurSuppression() {
    const int ligne = ListeClasses->currentRow();
    if (ligne < 0 || size_t(ligne) >= LignesClasses.size()) return;
    // Copied before the removal, since Rafraichir rebuilds the vector this row comes from.
    const LigneDatee l = LignesClasses[size_t(ligne)];
    // The resource list is rebuilt only if the pupil was really removed, while the sheet is
    // refreshed in both cases.
    if (EnleverEleveDeClasse(l.Element, l.Entree, l.Sortie)) ActualiserListeRessourcesCourante();
    Rafraichir();
}

void TFicheAffichageInfosEleveIdent::ListeGroupesSurSuppression() {
    const int ligne = ListeGroupes->currentRow();
    // The removal call is given the group alone, so the pupil concerned must be the current
    // record: hence the move to the first one.
    if (ligne < 0 || size_t(ligne) >= LignesGroupes.size() || !AllerAuPremierEcnAffInfosEleveScolarite()) return;
    TFicheChangementGroupe::EnleverEleveDuGroupe(LignesGroupes[size_t(ligne)].Element);
    ActualiserListeRessourcesCourante();
    Rafraichir();
}

// ---- Options ----------------------------------------------------------------------------------------

namespace {
// Writes the row of one rank; row 0 is rank 1. A negative subject means the pupils differ and
// shows xxx, 0 leaves code and label empty, and a positive one is looked up in the subjects table.
// The 64-bit type leaves room for -1 beside every 32-bit record number.
void EcrireOption(QTableWidget* l, int ligne, int64_t matiere, const char* cleRang) {
    l->setItem(ligne, 0, CelluleEcnAffInfosEleveScolarite(TexteEcnAffInfosEleveScolarite(cleRang) + std::to_string(ligne + 1), true));
    std::string code, libelle;
    if (matiere < 0) code = libelle = "xxx";
    else if (matiere > 0) {
        code = NomDe(UniteMatieres(), uint32_t(matiere), [] { return MatiereCourante().Code.Texte(); });
        libelle = NomDe(UniteMatieres(), uint32_t(matiere), [] { return MatiereCourante().Libelle.Texte(); });
    }
    l->setItem(ligne, 1, CelluleEcnAffInfosEleveScolarite(code));
    l->setItem(ligne, 2, CelluleEcnAffInfosEleveScolarite(libelle));
}
} // namespace

// The current year's options are shown for a single pupil; with none or several, the list has no
// rows, not even the rank headings.
void TFicheAffichageInfosEleveIdent::ActualiserListeOptions() {
    ListeOptions->clearContents();
    const bool seul = SelectionEcnAffInfosEleveScolarite().Nombre() == 1;
    ListeOptions->setRowCount(seul ? kRangsOptions : 0);
    if (!seul) return;
    const OptionsDeEleve o = LireOptions(SelectionEcnAffInfosEleveScolarite().Premier(), kAnneeCourante);
    for (int r = 1; r <= kRangsOptions; ++r) EcrireOption(ListeOptions, r - 1, o.Matiere[size_t(r)], "EcnAffInfosEleveIdentOption");
}

// Works out what the selection shares at each rank, taking as reference the pupil with the most
// options. If A has 10 at rank 1 and 20 at rank 2, and B has only 10 at rank 1, A is the
// reference: rank 1 gives 10 and rank 2 gives -1.
void TFicheAffichageInfosEleveIdent::CalculerOptionsAnneePrecedenteCommunes() {
    OptionsAnneePrecedenteCommunes.fill(0);
    const std::vector<uint32_t> eleves = SelectionEcnAffInfosEleveScolarite().OrdreSelection();
    if (eleves.empty()) return;
    std::vector<OptionsDeEleve> options;
    size_t reference = 0, plus = 0;
    for (size_t i = 0; i < eleves.size(); ++i) {
        // One entry per selected pupil, in the same order, so that reference is valid as an index
        // into options.
        options.push_back(LireOptions(eleves[i], kAnneePrecedente));
        const size_t n = size_t(std::count_if(options.back().Matiere.begin() + 1, options.back().Matiere.end(),
                                              [](uint32_t m) { return m != 0; }));
        // The strict comparison keeps the first pupil when several have the same number of
        // options.
        if (n > plus) plus = n, reference = i;
    }
    for (size_t r = 1; r <= size_t(kRangsOptions); ++r) {
        const uint32_t s = options[reference].Matiere[r];
        if (s == 0) continue;
        const bool tous = std::all_of(options.begin(), options.end(), [&](const OptionsDeEleve& o) { return o.Matiere[r] == s; });
        OptionsAnneePrecedenteCommunes[r] = tous ? int64_t(s) : -1;
    }
}

// The row count depends only on whether a pupil is selected, so several pupils still show every
// rank, unlike the current year's list.
void TFicheAffichageInfosEleveIdent::InitialiserListeOptionsAnneePrecedente() {
    ListeOptionsAnneePrecedente->clearContents();
    ListeOptionsAnneePrecedente->setRowCount(SelectionEcnAffInfosEleveScolarite().Nombre() > 0 ? kRangsOptions : 0);
}

void TFicheAffichageInfosEleveIdent::ActualiserListeOptionsAnneePrecedente() {
    InitialiserListeOptionsAnneePrecedente();
    // Called before the test on the selection, so that an empty one also resets the shared options
    // to 0.
    CalculerOptionsAnneePrecedenteCommunes();
    if (SelectionEcnAffInfosEleveScolarite().Nombre() == 0) return;
    for (int r = 1; r <= kRangsOptions; ++r)
        EcrireOption(ListeOptionsAnneePrecedente, r - 1, OptionsAnneePrecedenteCommunes[size_t(r)],
                     "EcnAffAnneePrecedenteIdentOption");
}

// Row 0 is rank 1, up to row kRangsOptions - 1. Several selected pupils are refused, in line with
// the list, which is then empty.
void TFicheAffichageInfosEleveIdent::ModifierOption(int ligne) {
    if (MiseAJour || !ListeOptions->property("modifiable").toBool() || ligne < 0 || ligne >= kRangsOptions ||
        SelectionEcnAffInfosEleveScolarite().Nombre() != 1)
        return;
    uint32_t matiere = 0;
    // The move to the pupil comes after the dialog has closed, because PoserOption takes the
    // current record as its pupil. A subject of 0 from the dialog removes the option.
    if (DialoguesEcrans.ChoisirMatiere(ListeOptions, matiere) && AllerAuPremierEcnAffInfosEleveScolarite()) {
        PoserOption(matiere, ligne + 1, kAnneeCourante);
        // The pupil is made current once more after the option work, as ModifierEleve is handed
        // the current record; the resource list is rebuilt only if that call succeeds.
        if (AllerAuPremierEcnAffInfosEleveScolarite() && ModifierEleve(EleveCourant(), false)) ActualiserListeRessourcesCourante();
    }
    ActualiserListeOptions();
}

// Takes the current record as its pupil, so a caller going through a selection has to move to each
// one before the call.
void TFicheAffichageInfosEleveIdent::ModifierOptionAnneePrecedenteEleveCourant(uint32_t matiere, int rang) {
    PoserOption(matiere, rang, kAnneePrecedente);
    FichierBaseDonnees.MarquerBaseModifiee();
}

void TFicheAffichageInfosEleveIdent::ModifierOptionAnneePrecedente(int ligne) {
    if (MiseAJour || !ListeOptionsAnneePrecedente->property("modifiable").toBool() || ligne < 0 ||
        ligne >= kRangsOptions || SelectionEcnAffInfosEleveScolarite().Nombre() == 0)
        return;
    uint32_t matiere = 0;
    if (DialoguesEcrans.ChoisirMatiere(ListeOptionsAnneePrecedente, matiere)) {
        // The loop makes each selected pupil current in turn, and the guard covers those moves.
        // Choosing a subject on row 3 sets rank 4 for all the pupils reached, whatever each had
        // there before.
        TPositionSauvee garde(TE_EcnAffInfosEleveScolarite());
        for (uint32_t e : SelectionEcnAffInfosEleveScolarite().OrdreSelection())
            if (StockageAllerAuRecord(TE_EcnAffInfosEleveScolarite(), e)) ModifierOptionAnneePrecedenteEleveCourant(matiere, ligne + 1);
    }
    ActualiserListeOptionsAnneePrecedente();
}

// ---- Régime et repas de la semaine ------------------------------------------------------------------

void TFicheAffichageInfosEleveIdent::InitialiserListeRegimeHebdomadaire() {
    // The set is initialised and freed by hand, so a return added between the two calls would leak
    // it.
    LongSet eleves{};
    LongSetInitialiser(eleves);
    for (uint32_t e : SelectionEcnAffInfosEleveScolarite().OrdreSelection()) LongSetAjouter(e, eleves);
    // Without pupils the week is created anew instead of computed, so no state from the previous
    // selection remains in it.
    if (eleves.Nombre == 0) CreerTableRegimeHebdomadaire();
    else CalculerRegimeHebdomadaire(eleves);
    LongSetLiberer(eleves);
}

// Draws the week from its table, which InitialiserListeRegimeHebdomadaire must have computed for
// the current selection beforehand.
void TFicheAffichageInfosEleveIdent::ActualiserListeRegimeHebdomadaire() {
    // Day numbers start at 1 for Sunday; the empty slot 0 keeps the index equal to the day, and
    // the clamp below keeps any number within 1 to 7.
    static const char* const kNoms[] = {"", "Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"};
    QTableWidget* l = ListeRegimeHebdomadaire;
    const int n = NombreJoursRegimeHebdomadaire();
    l->clearContents();
    l->setRowCount(n);
    for (int i = 0; i < n; ++i) {
        // Rows count from 0 and the days of the table from 1. A day that cannot be reached leaves
        // its row empty.
        if (!AllerAuJourRegimeHebdomadaire(i + 1)) continue;
        const JourRegimeHebdomadaire& j = JourRegimeHebdomadaireCourant();
        l->setItem(i, 0, CelluleEcnAffInfosEleveScolarite(kNoms[std::clamp(j.Jour, 1, 7)], true));
        for (int repas = 1; repas <= 2; ++repas) {
            const uint8_t etat = repas == 1 ? j.EtatMidi : j.EtatSoir;
            auto* c = new QTableWidgetItem;
            // l'état : 2 tous le prennent (coche), 3 certains (coche grise), 1 aucun
            c->setText(etat == 2 ? QString::fromUtf8("\u2714") : etat == 3 ? QString::fromUtf8("\u2714") : QString());
            // States 2 and 3 use the same mark, so colour alone separates a meal taken by all from
            // one taken by some.
            c->setForeground(etat == 3 ? QColor(Qt::gray) : QColor(Qt::black));
            c->setTextAlignment(Qt::AlignCenter);
            if (!RepasDisponibleJourCourant(repas)) c->setBackground(kGrisRepas);
            c->setData(Qt::UserRole, int(etat));
            l->setItem(i, repas, c);
        }
    }
}

void TFicheAffichageInfosEleveIdent::BasculerRepasRegimeHebdomadaire(int colonne, int ligne) {
    // Column 0 holds the day's name and is refused. The move also makes the clicked day current
    // for the reads that follow.
    if ((colonne != 1 && colonne != 2) || !AllerAuJourRegimeHebdomadaire(ligne + 1)) return;
    if (!RepasDisponibleJourCourant(colonne)) return;
    // A copy, so that the day and its state stay those of the click while the toggle does its
    // work.
    const JourRegimeHebdomadaire j = JourRegimeHebdomadaireCourant();
    const uint8_t etat = colonne == 1 ? j.EtatMidi : j.EtatSoir;
    // State 0 means no pupil, so there is nothing to toggle.
    if (etat == 0) return;
    // sur une copie de la sélection : le basculement la laisse telle qu'elle est
    const std::vector<uint32_t> choisis = SelectionEcnAffInfosEleveScolarite().OrdreSelection();
    // The week table counts days from 1 for Sunday and the toggle from 0 for Monday, hence the
    // conversion: Monday is 2 here and 0 there.
    BasculerRepasEleveSurGrille(colonne, IndexRepasDuJour(j.Jour), etat);
    // The toggle may leave a different selection behind; the copy taken above puts back the pupils
    // the user had chosen.
    SelectionEcnAffInfosEleveScolarite().Definir(choisis);
    // Follows the rule of the toggle: a meal nobody took (1) is now taken by all (2), and one
    // taken by all or some (2 or 3) by none (1). A click on a grey mark therefore removes the meal
    // for everyone.
    EcrireEtatRepas(colonne, etat == 1 ? 2 : 1);
}

void TFicheAffichageInfosEleveIdent::CaseRepasClic(int ligne, int colonne) {
    if (MiseAJour || !ListeRegimeHebdomadaire->property("modifiable").toBool()) return;
    BasculerRepasRegimeHebdomadaire(colonne, ligne);
    ActualiserListeRessourcesCourante();
    Rafraichir();
}

void TFicheAffichageInfosEleveIdent::CBQualiteChange() {
    if (MiseAJour || SelectionEcnAffInfosEleveScolarite().Nombre() == 0) return;
    ChangerReference(int(ChampEleve::Regime), NumeroChoisi(CBQualite));
}

void TFicheAffichageInfosEleveIdent::BtnQualiteClick() {
    // The button does nothing when the call reports that a field being edited was still open, nor
    // when no pupil is selected.
    if (TerminerChampSaisieActif(false) || SelectionEcnAffInfosEleveScolarite().Nombre() == 0) return;
    uint32_t regime = 0;
    if (!DialoguesEcrans.ChoisirRegime(BtnQualite, regime)) return;
    ChangerReference(int(ChampEleve::Regime), regime);
}

// ---- Les autres champs partagés ---------------------------------------------------------------------

void TFicheAffichageInfosEleveIdent::ChangerReference(int champ, uint32_t valeur) {
    // Common path for fields that hold a single value: write, rebuild the resource list, refresh
    // the sheet. MiseAJour stops a change that comes from the sheet's own filling.
    if (MiseAJour || SelectionEcnAffInfosEleveScolarite().Nombre() == 0) return;
    // The selection can shrink here to the pupils really changed, so the refresh below may show
    // fewer pupils than before.
    ModifierChampEleves(champ, valeur);
    ActualiserListeRessourcesCourante();
    Rafraichir();
}

void TFicheAffichageInfosEleveIdent::CBTitulaireAFPSClick() {
    if (MiseAJour || SelectionEcnAffInfosEleveScolarite().Nombre() == 0 || TesterChampSaisieActif()) return;
    // Read before the third state is dropped on the next line. Anything but unchecked counts as
    // holder, so a click on a mixed box makes the whole selection holders.
    const bool titulaire = CBTitulaireAFPS->checkState() != Qt::Unchecked;
    CBTitulaireAFPS->setTristate(false);
    TTableauIndices eleves(16);
    for (uint32_t e : SelectionEcnAffInfosEleveScolarite().OrdreSelection()) eleves.AjouterEnFin(e);
    ModifierTitulaireAFPSTableauEleves(eleves, titulaire);
    ActualiserListeRessourcesCourante();
    Rafraichir();
}

// The empty item at the top carries number 0, so choosing it sends 0 as the field's new value.
void TFicheAffichageInfosEleveIdent::CBDernierEtablissementChange() {
    ChangerReference(int(ChampEleve::DernierEtablissement), NumeroChoisi(CBDernierEtablissement));
}
void TFicheAffichageInfosEleveIdent::CBStatutEleveChange() {
    ChangerReference(int(ChampEleve::Statut), NumeroChoisi(CBStatutEleve));
}
void TFicheAffichageInfosEleveIdent::CBFormationAPChange() {
    ChangerReference(int(ChampEleve::MEFAnneePrecedente), NumeroChoisi(CBFormationAP));
}
// This list has no empty item, so a choice made in it names a class.
void TFicheAffichageInfosEleveIdent::CBClasseAPChange() {
    ChangerReference(int(ChampEleve::ClasseAnneePrecedente), NumeroChoisi(CBClasseAP));
}
void TFicheAffichageInfosEleveIdent::CBEtablissementAPChange() {
    ChangerReference(int(ChampEleve::EtablissementAnneePrecedente), NumeroChoisi(CBEtablissementAP));
}

namespace {
// Une liste de choix ouverte depuis un bouton : rien quand une saisie en place se termine, ni sans
// élève, ni quand elle est abandonnée ; sinon l'enregistrement courant de sa table.
bool ChoixBouton(ListeChoix liste, TUniteTable& u, uint32_t& numero) {
    if (TerminerChampSaisieActif(false) || SelectionEcnAffInfosEleveScolarite().Nombre() == 0) return false;
    // The choice comes back as the current record of the table, so the list opened and the table
    // passed have to go together, as Formations does with UniteMefs. A mismatch would return an
    // unrelated record number.
    if (!ChoisirDansListeChoix(liste) || !u.Table()) return false;
    numero = StockageNumeroRecordCourant(u.Table());
    return true;
}
} // namespace

void TFicheAffichageInfosEleveIdent::BtnDernierEtablissementClick() {
    uint32_t n = 0;
    if (ChoixBouton(ListeChoix::Etablissements, UniteEtablissements(), n)) ChangerReference(int(ChampEleve::DernierEtablissement), n);
}
// Goes through ChangerScolarite, as a choice in CBFormationAC does, so the button and the combo
// apply the same rule to pupils who already have this training.
void TFicheAffichageInfosEleveIdent::BtnFormationACClick() {
    uint32_t n = 0;
    if (ChoixBouton(ListeChoix::Formations, UniteMefs(), n)) ChangerScolarite(int(ChampEleve::MEFPourLAnnee), n);
}
void TFicheAffichageInfosEleveIdent::BtnStatutEleveClick() {
    uint32_t n = 0;
    if (ChoixBouton(ListeChoix::Statuts, UniteEnumerations(), n)) ChangerReference(int(ChampEleve::Statut), n);
}
void TFicheAffichageInfosEleveIdent::BtnFormationAPClick() {
    uint32_t n = 0;
    if (ChoixBouton(ListeChoix::Formations, UniteMefs(), n)) ChangerReference(int(ChampEleve::MEFAnneePrecedente), n);
}
void TFicheAffichageInfosEleveIdent::BtnClasseAPClick() {
    uint32_t n = 0;
    if (ChoixBouton(ListeChoix::Classes, UniteClasses(), n)) ChangerReference(int(ChampEleve::ClasseAnneePrecedente), n);
}
void TFicheAffichageInfosEleveIdent::BtnEtablissementAPClick() {
    uint32_t n = 0;
    if (ChoixBouton(ListeChoix::Etablissements, UniteEtablissements(), n))
        ChangerReference(int(ChampEleve::EtablissementAnneePrecedente), n);
}

// ---- Disposition ------------------------------------------------------------------------------------

void TFicheAffichageInfosEleveIdent::DimensionnerListesScolarite() {
    // Sets fonts, row heights and column widths for all five lists. The layout measures the lists
    // afterwards, so it calls this first.
    const int cl = ClasseLargeur();
    const int taille = Largeur(GrandesPolices ? kPolicesGrandes : kPolices, cl);
    const int hauteur = kHauteursLignes[std::clamp(ClasseHauteur(), 1, 6) - 1];
    auto dimensionner = [&](QTableWidget* l, int c1, int c2, int c3) {
        // isHidden reports a list hidden on purpose. isVisible would also be false for a list on
        // the tab not shown, and such a list would then stay hidden after this step.
        const bool visible = !l->isHidden();
        // Hidden while its font and sizes change, so the list is not redrawn at each step.
        l->hide();
        QFont f = l->font();
        f.setPointSize(taille);
        l->setFont(f);
        l->verticalHeader()->setDefaultSectionSize(hauteur);
        // The rows are 16 to 20 pixels high, so this gives 12; a larger minimum from the style
        // could otherwise force the rows taller.
        l->verticalHeader()->setMinimumSectionSize(std::min(hauteur, 12));
        l->setColumnWidth(0, c1);
        l->setColumnWidth(1, c2);
        l->setColumnWidth(2, c3);
        l->setVisible(visible);
    };
    dimensionner(ListeOptions, Largeur(kColonnesOptions[0], cl), Largeur(kColonnesOptions[1], cl), Largeur(kColonnesOptions[2], cl));
    dimensionner(ListeOptionsAnneePrecedente, Largeur(kColonnesOptionsAP[0], cl), Largeur(kColonnesOptionsAP[1], cl),
                 Largeur(kColonnesOptionsAP[2], cl));
    const int d = Largeur(kColonnesDatees, cl);
    for (QTableWidget* l : {ListeRegimeHebdomadaire, ListeGroupes, ListeClasses}) dimensionner(l, d, d, d);
}

void TFicheAffichageInfosEleveIdent::VyxPanelAnneeEnCoursPreResize() { Disposer(); }

int TFicheAffichageInfosEleveIdent::ClasseLargeurFiche() const { return ClasseLargeur(); }

void TFicheAffichageInfosEleveIdent::AjusterHauteurs(int hauteur) {
    const int ligne = kHauteursLignes[std::clamp(ClasseHauteur(), 1, 6) - 1];
    // Starts again from the full heights each time, so that a window made taller gets them back.
    HauteurChamp = 21, HauteurLibelle = 13;
    // With rows of 19 pixels, the full heights need 143 + 147 + 76 + 54 = 420. For a height of
    // 400, one step gives 20 and 12, still 402; the next gives 19 and 12, 395, and the loop stops.
    // An exact fit counts as too small, and at 16 and 12 the loop ends whether or not the sheet
    // fits.
    while (11 * HauteurLibelle + 7 * HauteurChamp + 4 * ligne + 54 >= hauteur && (HauteurChamp > 16 || HauteurLibelle > 12)) {
        if (HauteurChamp > 16) --HauteurChamp;
        if (HauteurLibelle > 12) --HauteurLibelle;
    }
}

// Place la scolarité à partir de y dans une largeur ; rend le bas du bloc.
int TFicheAffichageInfosEleveIdent::DisposerScolarite(int y, int largeur) {
    const int h = HauteurChamp, lh = HauteurLibelle + 1;
    // Has to come first: the widths and heights worked out below are read from the lists' columns
    // and rows.
    DimensionnerListesScolarite();
    VyxPanelScolarite->SetBounds(0, y, largeur, 20);
    y += 24;
    LabelDateDEntree->setGeometry(8, y, 110, lh);
    VyxPanelDateDEntree->SetBounds(8, y + lh, 110, h);
    LabelDateDeSortie->setGeometry(8 + 110 + 16, y, 110, lh);
    VyxPanelDateDeSortie->SetBounds(8 + 110 + 16, y + lh, 110, h);
    const int xe = 8 + 110 + 16 + 110 + 8;
    LabelDernierEtablissement->setGeometry(xe, y, 300, lh);
    // Between 120 and 360 pixels, with 40 kept for the button and the margin. Here xe is 252, so a
    // width of 600 gives 308, and a width of 400 gives the minimum of 120.
    const int we = std::max(120, std::min(360, largeur - xe - 40));
    CBDernierEtablissement->setGeometry(xe, y + lh, we, h);
    BtnDernierEtablissement->setGeometry(xe + we + 2, y + lh, 24, h);
    y += lh + h + 6;
    SeparateurScolarite->setGeometry(8, y, largeur - 16, 2);
    y += 2 + 5;

    // Les largeurs dont les listes ont besoin, plus la marge ; l'excès partagé entre les quatre.
    const int marge = MargeListe();
    // une liste plus longue que sa hauteur garde la place de son ascenseur
    const int ascenseur = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The second argument is the number of rows the list can show; beyond it a scroll bar appears
    // and would cover part of the last column if its width were not added.
    const auto besoin = [&](QTableWidget* l, int lignes) { return LargeurTotale(l) + marge + (l->rowCount() > lignes ? ascenseur : 0); };
    int wc = besoin(ListeClasses, 3), wg = besoin(ListeGroupes, 5);
    int wo = besoin(ListeOptions, 4), wr = besoin(ListeRegimeHebdomadaire, 7);
    const int wPage = std::max(200, largeur - 20);
    // The left column is as wide as the wider of classes and groups, and the options list stands
    // for the right one; 32 pixels go to the gaps.
    const int exces = wo + std::max(wc, wg) - (wPage - 32);
    if (exces > 0) {
        // Half is taken from each side, rounded up so that the sum fits. With 220 on the left, 250
        // on the right and 368 available, the excess is 102: 51 less on each side leaves 169 + 199
        // = 368. The meals list shares the right column and shrinks with it.
        const int moitie = (exces + 1) / 2;
        wc = std::max(0, wc - moitie), wg = std::max(0, wg - moitie), wo = std::max(0, wo - moitie), wr = std::max(0, wr - moitie);
    }
    const int ligne = ListeClasses->verticalHeader()->defaultSectionSize();
    const int hClasses = std::min(HauteurLignes(ListeClasses, std::min(3, ListeClasses->rowCount())) + 7, HauteurLignes(ListeClasses, 3) + 7);
    // From width class 4 upwards the list follows its rows, up to five; below that it has a fixed
    // 60 pixels and scrolls.
    const int hGroupes = ClasseLargeur() >= 4 ? HauteurLignes(ListeGroupes, std::min(5, ListeGroupes->rowCount())) + 9 : 60;
    const int hOptions = HauteurLignes(ListeOptions, std::min(4, ListeOptions->rowCount())) + 8;
    // The meals have no row limit, so all the open days are visible without scrolling.
    const int hRegime = HauteurLignes(ListeRegimeHebdomadaire, ListeRegimeHebdomadaire->rowCount()) + 10;
    (void)ligne;

    // l'année en cours : colonne gauche
    const int yt = 6;
    // yg runs down the left column and yd down the right one; each block adds its height, and the
    // two meet again in hPage.
    int yg = yt;
    CBEleveRedoublant->setGeometry(8, yg, CBEleveRedoublant->sizeHint().width(), h);
    yg += h + 4;
    LabelClasseAC->setGeometry(8, yg, 150, lh);
    yg += lh;
    ListeClasses->setGeometry(8, yg, wc, hClasses);
    yg += hClasses + 4;
    LabelGroupes->setGeometry(8, yg, 150, lh);
    yg += lh;
    ListeGroupes->setGeometry(8, yg, wg, hGroupes);
    yg += hGroupes + 6;
    // Three pixels lower than the combo, to line the caption up with the text inside it.
    LabelB2i->setGeometry(8, yg + 3, 80, lh);
    CBB2I->setGeometry(90, yg, 150, h);
    yg += h + 4;
    LabelASSR->setGeometry(8, yg + 3, 80, lh);
    CBASSR->setGeometry(90, yg, 150, h);
    yg += h + 4;
    CBTitulaireAFPS->setGeometry(8, yg, CBTitulaireAFPS->sizeHint().width(), h);
    yg += h + 4;
    // The 232 covers the two level combos: they run from 90 to 240, and 8 + 232 = 240. The
    // separator thus stays to the right of them even when both lists are narrow, at 258 at the
    // least.
    const int xSep = 8 + std::max({wc, wg, 232}) + 18;
    const int xd = xSep + (ClasseLargeur() == 3 ? 26 : 34);
    // colonne droite
    int yd = yt;
    // The 40 pixels leave room for the gap of 2 and the button of 24 that follow each combo in
    // this column.
    const int wf = std::max(150, std::min(300, wPage - xd - 40));
    LabelFormationAC->setGeometry(xd, yd, 200, lh);
    CBFormationAC->setGeometry(xd, yd + lh, wf, h);
    BtnFormationAC->setGeometry(xd + wf + 2, yd + lh, 24, h);
    yd += lh + h + 4;
    LabelOptions->setGeometry(xd, yd, 200, lh);
    yd += lh;
    ListeOptions->setGeometry(xd, yd, wo, hOptions);
    yd += hOptions + 4;
    LabelQualite->setGeometry(xd, yd, 200, lh);
    CBQualite->setGeometry(xd, yd + lh, wf, h);
    BtnQualite->setGeometry(xd + wf + 2, yd + lh, 24, h);
    yd += lh + h + 4;
    // Hidden when the regime offers no meal; yd does not move then, and the status takes its place
    // instead of leaving a gap.
    ListeRegimeHebdomadaire->setVisible(RegimeHebdomadaireAffiche);
    if (RegimeHebdomadaireAffiche) {
        ListeRegimeHebdomadaire->setGeometry(xd, yd, wr, hRegime);
        yd += hRegime + 4;
    }
    LabelStatutEleve->setGeometry(xd, yd, 200, lh);
    CBStatutEleve->setGeometry(xd, yd + lh, wf, h);
    BtnStatutEleve->setGeometry(xd + wf + 2, yd + lh, 24, h);
    yd += lh + h + 4;
    // The taller column sets the page height. The separator takes off the same 10 pixels and so
    // ends level with that column.
    const int hPage = std::max(yg, yd) + 10;
    SeparateurAnneeEnCours->setGeometry(xSep, yt, 2, hPage - yt - 10);

    // l'année précédente
    const int wfAP = besoin(ListeOptionsAnneePrecedente, 4);
    LabelFormationAP->setGeometry(8, yt, 200, lh);
    // The 26 is the gap of 2 plus the button of 24, so combo and button together end level with
    // the list below, unless the minimum of 150 applies.
    const int wcbAP = std::max(150, wfAP - 26);
    CBFormationAP->setGeometry(8, yt + lh, wcbAP, h);
    BtnFormationAP->setGeometry(8 + wcbAP + 2, yt + lh, 24, h);
    LabelOptionsAP->setGeometry(8, yt + lh + h + 4, 200, lh);
    const int hAP = HauteurLignes(ListeOptionsAnneePrecedente, std::min(4, ListeOptionsAnneePrecedente->rowCount())) + 8;
    ListeOptionsAnneePrecedente->setGeometry(8, yt + 2 * lh + h + 4, wfAP, hAP);
    // Starts after the wider of the list and the combo with its button, plus 26; the separator
    // stands 13 before it, in the middle of that gap.
    const int xAP = 8 + std::max(wfAP, wcbAP + 26) + 26;
    // Uses the height of the current year's page, since both pages share one tab control.
    SeparateurAnneePrecedente->setGeometry(xAP - 13, yt, 2, hPage - yt - 10);
    LabelClasseAP->setGeometry(xAP, yt, 200, lh);
    CBClasseAP->setGeometry(xAP, yt + lh, wf, h);
    BtnClasseAP->setGeometry(xAP + wf + 2, yt + lh, 24, h);
    LabelEtablissementAP->setGeometry(xAP, yt + 2 * lh + h + 4, 200, lh);
    CBEtablissementAP->setGeometry(xAP, yt + 3 * lh + h + 4, wf, h);
    BtnEtablissementAP->setGeometry(xAP + wf + 2, yt + 3 * lh + h + 4, 24, h);

    // hPage measures the inside of a page only, so the height of the tab bar is added to the
    // control.
    const int hOnglets = PageControlAnnees->tabBar()->sizeHint().height();
    PageControlAnnees->setGeometry(8, y, wPage, hPage + hOnglets + 12);
    // Bottom of the tab control plus 15 pixels of margin, in the same coordinates as the y
    // received, so the caller can go on from there.
    return y + hPage + hOnglets + 12 + 15;
}

} // namespace tvl
