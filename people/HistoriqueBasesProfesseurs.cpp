/*
 * Shows the history of the bases generated for teachers and imported back, as a page of the
 * teacher data screen. One module-level state holds the criterion, start date, sort, chosen
 * teachers, rows and selection; the widget edits it and redraws from it. A change of criterion
 * goes through Actualiser, which rebuilds the rows, then Remplir, which copies them into the
 * table. Table row r stands for Lignes[r], so the two must be refreshed together.
 * InscrireHistoriqueBasesProfesseurs connects the page and its edit commands to the shell, and
 * activating the page creates a new widget.
 */
#include "people/HistoriqueBasesProfesseurs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "controls/AdministrationPourEcrans.h"
#include "controls/DialoguesPourEcrans.h"
#include "controls/EditionsPourEcrans.h"
#include "controls/EtatEcransImpression.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "people/DonneeProfesseur.h"
#include "people/LignesBasesProfesseurs.h"
#include "tables/personnes/TvlProfesseur.h"
#include "platform/windows/CodePages.h"
#include "tables/personnes/TvlRelationClasseEleve.h"

namespace tvl {

namespace {

// Outlives the widget: the criterion, start date and sort are found again when the page is
// reopened, while the teachers and the selection are cleared on leaving.
EtatVueBasesProfesseurs etatBasesProf;
// QPointer turns null by itself when the widget is destroyed, including by its parent, so the
// tests and deletes below cannot meet a stale address.
QPointer<TFicheAffichageListeBasesProf> ficheBasesProf;

QString TexteBasesProf(const char* cle) { return win::ToQString(TraduireCle(cle)); }

// La liste où la frappe cherche un professeur : les lettres tapées à la suite s'ajoutent au texte
// cherché, comme dans les autres listes.
class TListeDesBasesProf : public QTableWidget {
public:
    TListeDesBasesProf(TFicheAffichageListeBasesProf* fiche, QWidget* parent) : QTableWidget(parent), fiche_(fiche) {}
    // Replaces the item search of Qt and does not call the base class. The timer restarts at each
    // stroke, so the interval runs between two strokes and not from the first: "r" then "o" typed
    // quickly searches "r", then "ro", while a pause starts a new text.
    void keyboardSearch(const QString& texte) override {
        if (!frappe_.isValid() || frappe_.elapsed() > QApplication::keyboardInputInterval()) cherche_.clear();
        frappe_.start();
        cherche_ += texte;
        fiche_->ListeDesBasesSurParseur(cherche_);
    }

private:
    // Not owned: the list is a child of this same widget and is destroyed with it.
    TFicheAffichageListeBasesProf* fiche_;
    QString cherche_;
    QElapsedTimer frappe_;
};

// Le numéro de jour d'une QDate, comme le programme compte les dates.
double JourDeQDate(const QDate& d) { return double(QDate(1899, 12, 30).daysTo(d)); }
// floor drops the time of day: 2.75 gives the second day after the base date. JourDeQDate makes
// the opposite conversion and returns whole days.
QDate QDateDuJour(double jour) { return QDate(1899, 12, 30).addDays(qint64(std::floor(jour))); }

// The order of the values matters, not just their names. Remplir takes those up to kColNBase as
// the generation group, the later ones as the import group, and finds the count columns with a
// comparison on the same order. A new column must be inserted with this in mind.
enum ColonneBasesProf {
    kColProfesseur, kColDateGeneration, kColVecteur, kColExecutantGeneration, kColNotesGeneration, kColDevoirsGeneration,
    kColAppGeneration, kColOrienGeneration, kColNBase, kColNBaseImportation, kColDateImportation, kColExecutantImportation,
    kColNotesImportation, kColDevoirsImportation, kColAppImportation, kColOrienImportation, kNombreColonnesBasesProf
};

// Gives the columns from left to right. The teacher comes first when sorting by teacher and last
// when sorting by date. With the last-operation criterion a row may join two different records, so
// it needs two base numbers, one beside each date: 16 columns instead of 15.
std::vector<int> OrdreColonnesBasesProf() {
    const bool derniere = etatBasesProf.Critere == CritereBasesProfesseurs::DerniereOperation;
    std::vector<int> ordre;
    if (etatBasesProf.ParProfesseur) ordre.push_back(kColProfesseur);
    ordre.push_back(kColDateGeneration);
    if (derniere) ordre.push_back(kColNBase);
    for (int c : {kColVecteur, kColExecutantGeneration, kColNotesGeneration, kColDevoirsGeneration, kColAppGeneration, kColOrienGeneration})
        ordre.push_back(c);
    if (!derniere) ordre.push_back(kColNBase);
    ordre.push_back(kColDateImportation);
    if (derniere) ordre.push_back(kColNBaseImportation);
    for (int c : {kColExecutantImportation, kColNotesImportation, kColDevoirsImportation, kColAppImportation, kColOrienImportation})
        ordre.push_back(c);
    if (!etatBasesProf.ParProfesseur) ordre.push_back(kColProfesseur);
    return ordre;
}

// Generation and import columns share the same label here; Remplir puts the group name above it.
QString TitreColonneBasesProf(int c) {
    switch (c) {
    case kColProfesseur: return TexteBasesProf("EcnAffListeBasesProfProfesseur");
    case kColDateGeneration:
    case kColDateImportation: return TexteBasesProf("EcnAffListeBasesProfDate");
    case kColVecteur: return TexteBasesProf("EcnAffListeBasesProfVecteur");
    case kColExecutantGeneration:
    case kColExecutantImportation: return TexteBasesProf("EcnAffListeBasesProfExecutant");
    case kColNotesGeneration:
    case kColNotesImportation: return TexteBasesProf("EcnAffListeBasesProfNotes");
    case kColDevoirsGeneration:
    case kColDevoirsImportation: return TexteBasesProf("EcnAffListeBasesProfDevoirs");
    case kColAppGeneration:
    case kColAppImportation: return TexteBasesProf("EcnAffListeBasesProfApp");
    case kColOrienGeneration:
    case kColOrienImportation: return TexteBasesProf("EcnAffListeBasesProfOrient");
    default: return TexteBasesProf("EcnAffListeBasesProfNBase");
    }
}

// Computes one cell from the stored record, read again at each call, so the rows hold record
// numbers and not the texts. A record that can no longer be read leaves its cells empty.
std::string TexteCelluleBasesProf(const LigneListeBasesProfesseurs& l, int c) {
    if (l.Separateur()) {
        // A separator row shows the teacher in the teacher column and, when sorting by date, the
        // day without the time; its other cells stay empty.
        if (c == kColProfesseur) return ListeBasesProfesseursTexteProfesseur(l.Professeur);
        if (c == kColDateGeneration && !etatBasesProf.ParProfesseur) return FormaterDateBaseProfesseur(l.DateGeneration);
        return {};
    }
    const auto g = LireEnregistrement<BaseProfesseur>(l.LigneGeneration);
    if (!g) return {};
    const bool derniere = etatBasesProf.Critere == CritereBasesProfesseurs::DerniereOperation;
    // With the other two criteria the import data sit in the same record as the generation. With
    // the last operation they are read from their own record, and if there is none the import
    // columns stay blank while the generation is still shown.
    const auto i = derniere ? LireEnregistrement<BaseProfesseur>(l.LigneImportation) : g;
    // Points inside i, which therefore has to live until the end of the switch.
    const GroupeBaseProfesseur* imp = i ? &i->Importation : nullptr;
    switch (c) {
    case kColProfesseur: return ListeBasesProfesseursTexteProfesseur(l.Professeur);
    case kColDateGeneration: return FormaterDateHeureBaseProfesseur(g->Generation.Date);
    case kColVecteur: return ListeBasesProfesseursTexteVecteur(g->Vecteur);
    case kColExecutantGeneration: return g->Generation.Executant.Texte();
    case kColNotesGeneration: return ListeBasesProfesseursTexteNombre(g->Generation.NbNotes);
    case kColDevoirsGeneration: return ListeBasesProfesseursTexteNombre(g->Generation.NbDevoirs);
    case kColAppGeneration: return ListeBasesProfesseursTexteNombre(g->Generation.NbAppreciations);
    case kColOrienGeneration: return ListeBasesProfesseursTexteNombre(g->Generation.NbOrientations);
    case kColNBase: return std::to_string(l.NumeroBase);
    case kColNBaseImportation: return imp ? std::to_string(l.NumeroBaseImportation) : std::string();
    case kColDateImportation: return imp ? FormaterDateHeureBaseProfesseur(imp->Date) : std::string();
    case kColExecutantImportation: return imp ? imp->Executant.Texte() : std::string();
    case kColNotesImportation: return imp ? ListeBasesProfesseursTexteNombre(imp->NbNotes) : std::string();
    case kColDevoirsImportation: return imp ? ListeBasesProfesseursTexteNombre(imp->NbDevoirs) : std::string();
    case kColAppImportation: return imp ? ListeBasesProfesseursTexteNombre(imp->NbAppreciations) : std::string();
    case kColOrienImportation: return imp ? ListeBasesProfesseursTexteNombre(imp->NbOrientations) : std::string();
    default: return {};
    }
}

// The name is read while the teacher's record is the current one; if the function is not run, the
// text stays empty.
std::string NomPrenomBasesProf(uint32_t professeur) {
    std::string texte;
    SurEnregistrement(UniteProfesseurs(), professeur,
                      [&] { texte = ProfesseurCourant().Nom.Texte() + " " + ProfesseurCourant().Prenom.Texte(); });
    return texte;
}

} // namespace

const EtatVueBasesProfesseurs& EtatBasesProfesseursMontre() { return etatBasesProf; }
// Null whenever the page has no widget, so callers must test it.
TFicheAffichageListeBasesProf* FicheListeBasesProf() { return ficheBasesProf.data(); }

// Builds the controls, then sets them from the state, then connects the signals. Connecting
// earlier would let the initial values trigger a refresh halfway through construction. The table
// is left empty: the caller must run Actualiser.
TFicheAffichageListeBasesProf::TFicheAffichageListeBasesProf(QWidget* parent) : QWidget(parent) {
    setObjectName("FicheAffichageListeBasesProf");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(5, 5, 5, 5);
    Titre = new QLabel(this);
    Titre->setObjectName("TitreListeBasesProf");
    // Without this a QLabel does not paint the background colour set in its palette.
    Titre->setAutoFillBackground(true);
    QPalette p = Titre->palette();
    p.setColor(QPalette::Window, QColor(0xFF, 0xCC, 0x00)); // la couleur 52479 (BGR) du bandeau de titre
    Titre->setPalette(p);
    l->addWidget(Titre);
    auto* criteres = new QHBoxLayout;
    criteres_ = new QButtonGroup(this);
    RBToutesLesOperations = new QRadioButton(TexteBasesProf("EcnAffListeBasesProfToutesOperations"), this);
    RBOperationDepuisDate = new QRadioButton(TexteBasesProf("EcnAffListeBasesProfDepuisDate"), this);
    RBDerniereOperation = new QRadioButton(TexteBasesProf("EcnAffListeBasesProfDerniereOperation"), this);
    RBToutesLesOperations->setObjectName("RBToutesLesOperations");
    RBOperationDepuisDate->setObjectName("RBOperationDepuisDate");
    RBDerniereOperation->setObjectName("RBDerniereOperation");
    // The identifiers 0, 1 and 2 are converted directly to CritereBasesProfesseurs and back, so
    // they must follow the values of that enumeration.
    criteres_->addButton(RBToutesLesOperations, 0);
    criteres_->addButton(RBOperationDepuisDate, 1);
    criteres_->addButton(RBDerniereOperation, 2);
    PanelDateCritere = new QDateEdit(this);
    PanelDateCritere->setObjectName("PanelDateCritere");
    PanelDateCritere->setDisplayFormat("dd/MM/yyyy");
    PanelDateCritere->setCalendarPopup(true);
    BtnTri = new QToolButton(this);
    BtnTri->setObjectName("BtnTri");
    // Pressed means sorted by date, released means sorted by teacher: the opposite of
    // ParProfesseur, hence the negations where the two meet.
    BtnTri->setCheckable(true);
    BtnTri->setText("T");
    BtnSelectionClasses = new QToolButton(this);
    BtnSelectionClasses->setObjectName("BtnSelectionClasses");
    BtnSelectionClasses->setText("...");
    LibelleProfesseurs = new QLabel(this);
    LibelleProfesseurs->setObjectName("LibelleProfesseursBasesProf");
    criteres->addWidget(RBToutesLesOperations);
    criteres->addWidget(RBOperationDepuisDate);
    criteres->addWidget(PanelDateCritere);
    criteres->addWidget(RBDerniereOperation);
    criteres->addStretch();
    criteres->addWidget(BtnSelectionClasses);
    criteres->addWidget(LibelleProfesseurs);
    criteres->addWidget(BtnTri);
    l->addLayout(criteres);
    PasDeBase = new QLabel(TexteBasesProf("EcnAffListeBaseProfPasDeBase"), this);
    PasDeBase->setObjectName("PasDeBase");
    l->addWidget(PasDeBase);
    ListeDesBases = new TListeDesBasesProf(this, this);
    ListeDesBases->setObjectName("ListeDesBases");
    ListeDesBases->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListeDesBases->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListeDesBases->verticalHeader()->hide();
    l->addWidget(ListeDesBases, 1);
    auto* boutons = new QHBoxLayout;
    BtnSupprimer = new QPushButton(win::ToQString(TraduireCle("TvlConstSupprimer")), this);
    BtnSupprimer->setObjectName("BtnSupprimerBasesProf");
    BtnImprimer = new QPushButton(win::ToQString(TraduireCle("TvlConstImprimer")), this);
    BtnImprimer->setObjectName("BtnImprimerBasesProf");
    boutons->addStretch();
    boutons->addWidget(BtnSupprimer);
    boutons->addWidget(BtnImprimer);
    l->addLayout(boutons);

    // refaite à chaque activation : tous les professeurs courants
    etatBasesProf.Professeurs = ProfesseursCourantsBasesProfesseurs();
    // std::includes in Actualiser needs both lists in ascending order.
    std::sort(etatBasesProf.Professeurs.begin(), etatBasesProf.Professeurs.end());
    // Zero means that no date has been chosen yet; a date kept from an earlier visit is left
    // alone.
    if (etatBasesProf.Depuis == 0) etatBasesProf.Depuis = PremiereDateAnneeRelations();
    // The limits are set before the date because QDateEdit forces its value into them. The first
    // day plus 364 gives a range of 365 days, both ends included.
    PanelDateCritere->setMinimumDate(QDateDuJour(PremiereDateAnneeRelations()));
    PanelDateCritere->setMaximumDate(QDateDuJour(PremiereDateAnneeRelations() + 364));
    PanelDateCritere->setDate(QDateDuJour(etatBasesProf.Depuis));
    criteres_->button(int(etatBasesProf.Critere))->setChecked(true);
    BtnTri->setChecked(!etatBasesProf.ParProfesseur);
    // idClicked answers user clicks and not setChecked, whereas dateChanged below also fires when
    // the program sets the date; that one in particular has to be connected after setDate.
    QObject::connect(criteres_, &QButtonGroup::idClicked, this, [this](int id) { RBCriteresClick(id); });
    QObject::connect(PanelDateCritere, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        etatBasesProf.Depuis = JourDeQDate(d);
        Actualiser();
    });
    QObject::connect(BtnTri, &QToolButton::clicked, this, [this] { BtnTriClick(); });
    QObject::connect(BtnSelectionClasses, &QToolButton::clicked, this, [this] { BtnSelectionClassesClick(); });
    QObject::connect(ListeDesBases, &QTableWidget::itemSelectionChanged, this, [this] { SuivreSelection(); });
    QObject::connect(BtnSupprimer, &QPushButton::clicked, this, [this] { SupprimerBasesProfesseursSelectionnees(); });
    QObject::connect(BtnImprimer, &QPushButton::clicked, this, [] { EditionsEcrans.LancerImpressionEcranCourant(false); });
}

void TFicheAffichageListeBasesProf::RBCriteresClick(int critere) {
    // The group sends the identifier given to the button, which is also the value of the
    // criterion.
    etatBasesProf.Critere = CritereBasesProfesseurs(critere);
    Actualiser();
}

void TFicheAffichageListeBasesProf::BtnTriClick() {
    etatBasesProf.ParProfesseur = !BtnTri->isChecked();
    // Clearing first makes SuivreSelection run while the rows and the table still agree; the lines
    // are rebuilt just after.
    ListeDesBases->clearSelection();
    Actualiser();
}

void TFicheAffichageListeBasesProf::BtnSelectionClassesClick() {
    // The dialogue works on a copy, so cancelling leaves the choice and the table as they were.
    std::vector<uint32_t> choix = etatBasesProf.Professeurs;
    if (!DialoguesEcrans.CocherProfesseursParmi(BtnSelectionClasses, choix)) return;
    etatBasesProf.Professeurs = std::move(choix);
    ListeDesBases->clearSelection();
    Actualiser();
}

// The common path after a change of criterion, date, sort, teachers or stored bases. It reads the
// state, sets the controls, rebuilds the rows and ends with Remplir, so nothing may use Lignes
// with the table between those last two steps.
void TFicheAffichageListeBasesProf::Actualiser() {
    const bool derniere = etatBasesProf.Critere == CritereBasesProfesseurs::DerniereOperation;
    QString titre = TexteBasesProf("EcnAffListeBasesProfHistorique");
    if (derniere) titre += " " + TexteBasesProf("EcnAffListeBasesProfUniquement") + ")";
    Titre->setText(titre);
    PanelDateCritere->setEnabled(etatBasesProf.Critere == CritereBasesProfesseurs::DepuisDate);
    // The tip announces what a click will bring, not the current order: sorted by teacher, it
    // offers the sort by date.
    BtnTri->setToolTip(TexteBasesProf(etatBasesProf.ParProfesseur ? "EcnAffListeBasesProSelonDate" : "EcnAffListeBasesProSelonProfesseur"));
    const auto& choisis = etatBasesProf.Professeurs;
    std::vector<uint32_t> tousCourants = ProfesseursCourantsBasesProfesseurs();
    std::sort(tousCourants.begin(), tousCourants.end());
    // The choice counts as "all" when it contains each current teacher, even if it also holds
    // others.
    if (std::includes(choisis.begin(), choisis.end(), tousCourants.begin(), tousCourants.end())) {
        const QString tous = "(" + TexteBasesProf("EcnAffListeBaseProfTous") + ")";
        LibelleProfesseurs->setText(tous);
        LibelleProfesseurs->setToolTip(tous);
    } else {
        // Shows the number chosen, the total of non-historical teachers and the first name of the
        // list, as in "(3/40 : ROY Jean...)"; the tip lists the others. An empty choice leaves the
        // name out.
        LibelleProfesseurs->setText("(" + QString::number(choisis.size()) + "/" + QString::number(ProfesseursCompterNonHistoriques()) + " : " +
                                    (choisis.empty() ? QString() : win::ToQString(NomPrenomBasesProf(choisis.front()))) + "...)");
        QStringList noms;
        for (uint32_t p : choisis) noms << win::ToQString(NomPrenomBasesProf(p));
        LibelleProfesseurs->setToolTip(noms.join("-"));
    }
    // Tests whether any base is stored, whatever the filters. Criteria that match nothing leave
    // the controls and an empty table on screen, so the user can still change them.
    const bool vide = BasesProfesseursCompter() == 0;
    PasDeBase->setVisible(vide);
    ListeDesBases->setVisible(!vide);
    for (QWidget* w : std::initializer_list<QWidget*>{RBToutesLesOperations, RBOperationDepuisDate, RBDerniereOperation,
                                                      PanelDateCritere, BtnTri, BtnSelectionClasses, LibelleProfesseurs})
        w->setVisible(!vide);
    // sélection multiple et suppression seulement en modification
    const bool modification = ModeAccesEnModification();
    // Outside modification mode nothing can be selected, which also keeps the selection state
    // empty.
    ListeDesBases->setSelectionMode(modification ? QAbstractItemView::ExtendedSelection : QAbstractItemView::NoSelection);
    BtnSupprimer->setVisible(modification);
    // The earlier selection refers to the old row numbers; Remplir, called next, discards it.
    etatBasesProf.Lignes = vide ? std::vector<LigneListeBasesProfesseurs>{}
                                : ListeBasesProfesseursConstruire(etatBasesProf.Professeurs, etatBasesProf.Critere,
                                                                  etatBasesProf.Depuis, etatBasesProf.ParProfesseur);
    Remplir();
}

void TFicheAffichageListeBasesProf::Remplir() {
    // Lignes is already new while the table still has its old rows. Without the blocker, emptying
    // the table could call SuivreSelection, which would index Lignes with the old row numbers.
    const QSignalBlocker bloque(ListeDesBases);
    const std::vector<int> ordre = OrdreColonnesBasesProf();
    // clear also removes the header texts, so the titles are set again once the number of columns
    // is known.
    ListeDesBases->clear();
    ListeDesBases->setColumnCount(int(ordre.size()));
    ListeDesBases->setRowCount(int(etatBasesProf.Lignes.size()));
    const bool derniere = etatBasesProf.Critere == CritereBasesProfesseurs::DerniereOperation;
    QStringList titres;
    for (int c : ordre) {
        QString t = TitreColonneBasesProf(c);
        // le groupe de la colonne dans son titre : la vue n'a qu'une ligne de titres
        if (c != kColProfesseur && (c != kColNBase || derniere)) {
            // Relies on the enumeration order: positions 0 to 8 belong to the generation, 9 and
            // above to the import. The base number gets a group name only with the last-operation
            // criterion, where there are two to tell apart.
            const bool generation = c <= kColNBase;
            t = TexteBasesProf(generation ? (derniere ? "EcnAffListeBasesProfDernieresGeneration" : "EcnAffListeBasesProfGeneration")
                                          : (derniere ? "EcnAffListeBasesProfDernieresImportation" : "EcnAffListeBasesProfImportation")) +
                "\n" + t;
        }
        titres << t;
    }
    ListeDesBases->setHorizontalHeaderLabels(titres);
    for (int r = 0; r < int(etatBasesProf.Lignes.size()); ++r) {
        const LigneListeBasesProfesseurs& l = etatBasesProf.Lignes[size_t(r)];
        for (int k = 0; k < int(ordre.size()); ++k) {
            auto* item = new QTableWidgetItem(win::ToQString(TexteCelluleBasesProf(l, ordre[size_t(k)])));
            const int c = ordre[size_t(k)];
            if (l.Separateur()) {
                // The whole separator row is coloured, empty cells included, so it reads as a band
                // across the table; the bold is kept for the teacher's name.
                item->setBackground(Qt::yellow);
                item->setForeground(Qt::black);
                if (c == kColProfesseur) {
                    QFont f = item->font();
                    f.setBold(true);
                    item->setFont(f);
                }
            } else if (c == kColNBase || c == kColNBaseImportation) {
                item->setTextAlignment(Qt::AlignCenter);
            } else if (c >= kColNotesGeneration && c != kColDateImportation && c != kColExecutantImportation) {
                // What remains here are the counts, at positions 4 to 7 and 12 to 15: the base
                // numbers went to the previous branch, and the import date and its author are
                // excluded by name.
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            // l'info-bulle d'une ligne de base : le professeur et le numéro
            if (!l.Separateur())
                item->setToolTip(win::ToQString(TraduireCle("EcnAffListeBasesProfBase") + " " + ListeBasesProfesseursTexteProfesseur(l.Professeur) +
                                                " " + TraduireCle("EcnAffListeBasesProfBaseNo") + " " + std::to_string(l.NumeroBase)));
            // The table takes ownership of the item, and the next clear deletes it.
            ListeDesBases->setItem(r, k, item);
        }
    }
    ListeDesBases->resizeColumnsToContents();
    // The signals were blocked during the filling, so SuivreSelection did not run; the state and
    // the button are reset by hand.
    etatBasesProf.Selection.clear();
    BtnSupprimer->setEnabled(false);
}

// Copies the table selection into the state and extends it to whole groups. Selecting a separator
// takes the rows down to the next separator: with separators at 0 and 3, selecting row 0 also
// takes 1 and 2.
void TFicheAffichageListeBasesProf::SuivreSelection() {
    std::vector<int> rangs;
    for (const QModelIndex& i : ListeDesBases->selectionModel()->selectedRows()) rangs.push_back(i.row());
    // Qt does not promise any order for the selected rows.
    std::sort(rangs.begin(), rangs.end());
    // une ligne de séparation entraîne les lignes de son professeur ou de son jour
    std::vector<int> groupes;
    for (int r : rangs) {
        if (!etatBasesProf.Lignes[size_t(r)].Separateur()) continue;
        for (int s = r + 1; s < int(etatBasesProf.Lignes.size()) && !etatBasesProf.Lignes[size_t(s)].Separateur(); ++s)
            groupes.push_back(s);
    }
    if (!groupes.empty()) {
        // Selecting the extra rows would emit itemSelectionChanged and enter this method again.
        // The selection model itself is not blocked, so the rows are still highlighted.
        const QSignalBlocker bloque(ListeDesBases);
        // ajoutées à la sélection : selectRow la remplacerait, ligne après ligne
        for (int s : groupes)
            ListeDesBases->selectionModel()->select(ListeDesBases->model()->index(s, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
        for (int s : groupes)
            if (!std::binary_search(rangs.begin(), rangs.end(), s)) rangs.push_back(s);
        // The selection is stored in ascending order of rows, separators included; those who use
        // it must skip them.
        std::sort(rangs.begin(), rangs.end());
    }
    etatBasesProf.Selection = rangs;
    BtnSupprimer->setEnabled(SelectionContientBaseProfesseur());
}

// Separators alone do not count, as there is no base behind them to delete. The stored row numbers
// stay valid because Remplir empties the selection whenever it redraws.
bool TFicheAffichageListeBasesProf::SelectionContientBaseProfesseur() const {
    for (int r : etatBasesProf.Selection)
        if (!etatBasesProf.Lignes[size_t(r)].Separateur()) return true;
    return false;
}

void TFicheAffichageListeBasesProf::SupprimerBasesProfesseursSelectionnees() {
    // Checked again here because the shell command can call this method without going through the
    // button and its state.
    if (!ModeAccesEnModification() || !SelectionContientBaseProfesseur()) return;
    if (AfficherMessage(true, TraduireCle("EcnAffListeBasesProfVoulezVousSupprimerLesBases"), "", gmConfirmation,
                        uint8_t(mbOui | mbNon)) != vcl::mrYes)
        return;
    // The set must be initialised before the first addition and freed after the deletion, which is
    // the last step to read it.
    LongSet ensemble{};
    LongSetInitialiser(ensemble);
    for (int r : etatBasesProf.Selection) {
        const LigneListeBasesProfesseurs& l = etatBasesProf.Lignes[size_t(r)];
        // The key is the record of the generation. When a row takes its import from another
        // record, that other record is not added. With rows 0, 1 and 2 selected and row 0 a
        // separator, two records are passed on.
        if (!l.Separateur()) LongSetAjouter(l.LigneGeneration, ensemble);
    }
    SupprimerBasesProfesseurs(ensemble);
    LongSetLiberer(ensemble);
    // Done while Lignes still matches the table; Actualiser then drops the deleted rows.
    ListeDesBases->clearSelection();
    Actualiser();
}

void TFicheAffichageListeBasesProf::SelectionnerToutesBasesProfesseurs() {
    if (!ModeAccesEnModification() || etatBasesProf.Lignes.empty()) return;
    // The table's signal brings in SuivreSelection, which fills the stored selection and enables
    // the button.
    ListeDesBases->selectAll();
}

// Finds the first row whose teacher's name is equal to or after the typed text, not necessarily
// one beginning with it: with MARTIN and PETIT, typing "n" goes to PETIT. Returns the row, or -1
// when the text is empty, when no name comes late enough, or when the rows are sorted by date,
// where this search would make no sense.
int TFicheAffichageListeBasesProf::ListeDesBasesSurParseur(const QString& texte) {
    if (!etatBasesProf.ParProfesseur || texte.isEmpty()) return -1;
    const QString cherche = texte.toUpper();
    // les lignes vont dans l'ordre des noms des professeurs
    for (int r = 0; r < int(etatBasesProf.Lignes.size()); ++r) {
        const LigneListeBasesProfesseurs& l = etatBasesProf.Lignes[size_t(r)];
        if (l.Separateur()) continue;
        std::string nom;
        SurEnregistrement(UniteProfesseurs(), l.Professeur, [&] { nom = ProfesseurCourant().Nom.Texte(); });
        // A name that could not be read is empty, comes before any typed text and is passed over.
        if (win::ToQString(nom).toUpper().compare(cherche) < 0) continue;
        // Makes the row current and, in modification mode, selects it too, so the stored selection
        // follows.
        ListeDesBases->setCurrentCell(r, 0);
        ListeDesBases->scrollToItem(ListeDesBases->item(r, 0));
        return r;
    }
    return -1;
}

void InscrireHistoriqueBasesProfesseurs() {
    // les commandes « Tout sélectionner » et « Supprimer » de l'édition, page montrée
    const auto montree = [] { return ficheBasesProf && etatBasesProf.Montree && ficheBasesProf->isVisible(); };
    // The action uses ficheBasesProf without testing it and depends on the condition beside it
    // having been true. The condition asks for a widget that exists, is marked as shown and is
    // really visible.
    RegistreCoquille().AjouterRepondeur("CmdToutSelectionner", {"HistoriqueBasesProfesseurs",
                                                                [montree] { return montree() && ModeAccesEnModification(); },
                                                                [](int32_t) { ficheBasesProf->SelectionnerToutesBasesProfesseurs(); }});
    RegistreCoquille().AjouterRepondeur(
        "CmdSupprimerSelection",
        {"HistoriqueBasesProfesseurs", [montree] { return montree() && ficheBasesProf->SelectionContientBaseProfesseur(); },
         [](int32_t) { ficheBasesProf->SupprimerBasesProfesseursSelectionnees(); }});
    TVueCoquille page;
    page.Activer = [](QWidget* hote, int32_t) {
        if (!hote) return;
        // Activating twice in a row replaces the widget instead of stacking a second one. Deleting
        // a null pointer does nothing, so the first activation needs no special case.
        delete ficheBasesProf.data();
        auto* f = new TFicheAffichageListeBasesProf(hote);
        // A host that already has a layout keeps it, since Qt refuses a second one on the same
        // widget.
        if (!hote->layout()) {
            auto* l = new QVBoxLayout(hote);
            l->setContentsMargins(0, 0, 0, 0);
        }
        hote->layout()->addWidget(f);
        // Recorded before the first refresh, so code that asks for the current widget during it
        // finds the new one.
        ficheBasesProf = f;
        etatBasesProf.Montree = true;
        f->Actualiser();
        f->show();
    };
    page.Desactiver = [] {
        // Rows, criterion, date and sort remain in the state, while the teachers are gathered
        // again by the next constructor.
        etatBasesProf.Montree = false;
        etatBasesProf.Selection.clear();
        etatBasesProf.Professeurs.clear();
        delete ficheBasesProf.data();
    };
    page.Actualiser = [](int32_t) {
        // A refresh may be requested while the page is closed; it is then ignored, because the
        // next activation redraws everything.
        if (ficheBasesProf) ficheBasesProf->Actualiser();
    };
    InscrirePageDonneeProfesseur(kPageBasesProfesseurs, std::move(page));
}

void FinaliserHistoriqueBasesProfesseurs() {
    // The widget goes first, since its handlers read the state that is reset just after. The
    // criterion, date and sort return to their defaults as well.
    delete ficheBasesProf.data();
    etatBasesProf = {};
}

} // namespace tvl
