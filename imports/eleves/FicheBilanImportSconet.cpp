/*
 * Shows the result of an import in a modal form and prints it. The constructor takes its own copy
 * of the report, builds the controls and fills the list section by section. Printing reads the
 * rows back from that list, so paper and screen carry the same texts, and adds the new and absent
 * pupils worked out from the pupils table. One global pointer follows the current form: a new
 * display deletes the former form first, and a form that is destroyed clears the pointer if it is
 * still its own.
 */
#include "imports/eleves/FicheBilanImportSconet.h"

#include "imports/eleves/ImpBilanImportSconet.h"

#include <QHeaderView>
#include <QShortcut>
#include <QTableWidget>
#include <algorithm>
#include <unordered_set>
#include <utility>

#include "controls/LiensCoquille.h"
#include "foundation/ChaineRessource.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

using namespace vcl;

TFicheBilanImportSconet* FicheBilanImportSconet = nullptr;

namespace {

constexpr int kLargeurTexte = 560, kLargeurSource = 190, kHauteurLigne = 19;
// the pupils table's index by name, first name and birth date
constexpr uint32_t kIndexNomElevesBilan = 2;

// MiseAJourRefusee goes through the final return, which also answers for a value outside the three
// cases, so the key is never null.
const char* CleMotif(MotifSignalementCorrespondance m) {
    switch (m) {
    case MotifSignalementCorrespondance::IdentiteEnDouble: return "EcnBilanImportSconetIdentiteEnDouble";
    case MotifSignalementCorrespondance::CreationRefusee: return "EcnBilanImportSconetCreationRefusee";
    case MotifSignalementCorrespondance::MiseAJourRefusee: break;
    }
    return "EcnBilanImportSconetMiseAJourRefusee";
}

// Gives the file followed by the translated line mention, the file alone when the line is 0 or
// less, and nothing without a file, even if a line is set.
std::string Source(const RejetImportSconet& r) {
    if (r.Fichier.empty()) return {};
    if (r.Ligne <= 0) return r.Fichier;
    return r.Fichier + ", " + FormaterChaine(TraduireCle("EcnBilanImportSconetLigne_D"), {int64_t(r.Ligne)});
}

} // namespace

TFicheBilanImportSconet::TFicheBilanImportSconet(TBilanImportSconet bilan, QWidget* owner)
    : TForm(owner), bilan_(std::move(bilan)) {
    SetName("FicheBilanImportSconet");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    // 560 + 190 + 20 makes a list 770 wide, and the margins of 12 on either side make a form of
    // 794. The last column stretches over what the two fixed widths leave free.
    const int largeurListe = kLargeurTexte + kLargeurSource + 20;
    const int largeur = largeurListe + 2 * 12;
    SetBounds(0, 0, largeur, 520);
    LabelMessage = vcl::Child<TLabel>(this, "LabelMessage").Bounds(12, 10, largeurListe, 18);
    LabelMessage->SetAutoSize(false);
    Liste = new QTableWidget(this);
    Liste->setObjectName("Liste");
    Liste->setGeometry(12, 34, largeurListe, 430);
    Liste->setColumnCount(2);
    Liste->setSelectionMode(QAbstractItemView::SingleSelection);
    Liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Liste->verticalHeader()->hide();
    Liste->verticalHeader()->setDefaultSectionSize(kHauteurLigne);
    Liste->horizontalHeader()->setStretchLastSection(true);
    Liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Liste->setWordWrap(false);
    Liste->setColumnWidth(0, kLargeurTexte);
    Liste->setColumnWidth(1, kLargeurSource);
    QFont gras = Liste->horizontalHeader()->font();
    gras.setBold(true);
    Liste->horizontalHeader()->setFont(gras);
    BtnImprimer = vcl::Child<TButton>(this, "BtnImprimer").Bounds(12, 478, 100, 25);
    BtnFermer = vcl::Child<TButton>(this, "BtnFermer").Bounds(largeur - 12 - 100, 478, 100, 25);
    BtnFermer->setDefault(true);
    QObject::connect(BtnFermer, &QPushButton::clicked, [this] { SetModalResult(mrOk); });
    // The rows and the pupil lists are gathered at each click, so the new and absent pupils
    // reflect the table as it stands then.
    QObject::connect(BtnImprimer, &QPushButton::clicked, [this] {
        ImprimerBilanImportSconet(LignesImprimeesBilanImportSconet(LignesRapport(), ListesBilanImportSconet(bilan_)));
    });
    // Escape closes with the same result as the close button; there is nothing to cancel in a
    // report.
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    QObject::connect(echap, &QShortcut::activated, [this] { SetModalResult(mrOk); });

    SetCaption(TraduireCle("EcnBilanImportSconetTitre"));
    LabelMessage->SetCaption(TraduireCle("EcnBilanImportSconetMessage"));
    BtnImprimer->SetCaption(TraduireCle("TvlConstImprimer"));
    BtnFermer->SetCaption(TraduireCle("TvlConstFermer"));
    Liste->setHorizontalHeaderLabels(
        {AnsiToQString(TraduireCle("EcnBilanImportSconetColonneTexte")), AnsiToQString(TraduireCle("EcnBilanImportSconetColonneSource"))});
    // Comes after the two columns are set up, since each row puts its source in the second one.
    Remplir();
    FicheBilanImportSconet = this;
}

TFicheBilanImportSconet::~TFicheBilanImportSconet() {
    // Another form may have taken the pointer since; only the form it still designates may clear
    // it.
    if (FicheBilanImportSconet == this) FicheBilanImportSconet = nullptr;
}

// Adds a grey title row across both columns. The true stored under UserRole is what
// EstTitreSection later recognises it by, and the second column gets no item, so code that reads
// rows has to accept a null one.
void TFicheBilanImportSconet::Section(const char* cle) {
    const int r = Liste->rowCount();
    Liste->insertRow(r);
    auto* item = new QTableWidgetItem(AnsiToQString(TraduireCle(cle)));
    QFont f = Liste->font();
    f.setBold(true);
    item->setFont(f);
    item->setBackground(QColor(0xC0, 0xC0, 0xC0));
    item->setData(Qt::UserRole, true);
    Liste->setItem(r, 0, item);
    Liste->setSpan(r, 0, 1, 2);
}

void TFicheBilanImportSconet::Ligne(const std::string& texte, const std::string& source) {
    const int r = Liste->rowCount();
    Liste->insertRow(r);
    auto* t = new QTableWidgetItem(AnsiToQString(texte));
    // a long record's text is read whole in its tip
    t->setToolTip(AnsiToQString(texte));
    Liste->setItem(r, 0, t);
    Liste->setItem(r, 1, new QTableWidgetItem(AnsiToQString(source)));
}

// The number follows the translated label in the first column, as in "label 12"; the source stays
// empty.
void TFicheBilanImportSconet::Compte(const char* cle, size_t n) { Ligne(TraduireCle(cle) + " " + std::to_string(n)); }

// Starts by emptying the list, so a second call would replace the rows and not add to them. The
// signed counters are brought up to 0 before the conversion to size_t, where -1 would otherwise
// show as a huge number.
void TFicheBilanImportSconet::Remplir() {
    const TBilanImportSconet& b = bilan_;
    Liste->setRowCount(0);
    Section("EcnBilanImportSconetEleves");
    Compte("EcnBilanImportSconetElevesCrees", b.ElevesCrees.size());
    Compte("EcnBilanImportSconetElevesMisAJour", b.ElevesMisAJour.size());
    Compte("EcnBilanImportSconetElevesInchanges", b.ElevesInchanges.size());
    // The total is not stored but added up: 3 accepted and 2 refused show 5. Each part is bounded
    // separately, so a negative one cannot lower the other.
    Compte("EcnBilanImportSconetPropositions", size_t(std::max(0, b.PropositionsAcceptees) + std::max(0, b.PropositionsRefusees)));
    Compte("EcnBilanImportSconetPropositionsAcceptees", size_t(std::max(0, b.PropositionsAcceptees)));
    Compte("EcnBilanImportSconetPropositionsRefusees", size_t(std::max(0, b.PropositionsRefusees)));
    // Details are indented by four spaces under their counts; a birth date of 0 is unknown and
    // leaves out its parentheses.
    for (const SignalementCorrespondanceEleve& s : b.SignalementsCorrespondance)
        Ligne("    " + s.Nom + " " + s.Prenom + (s.DateNaissance != 0 ? " (" + DateEnTexteCourt(s.DateNaissance) + ")" : "") + " : " +
              TraduireCle(CleMotif(s.Motif)));

    Section("EcnBilanImportSconetResponsables");
    Compte("EcnBilanImportSconetResponsablesCrees", size_t(std::max(0, b.ResponsablesCrees)));
    Compte("EcnBilanImportSconetResponsablesReecrits", size_t(std::max(0, b.ResponsablesReecrits)));
    Compte("EcnBilanImportSconetTelephonesContacts", size_t(std::max(0, b.TelephonesContacts)));

    Section("EcnBilanImportSconetClassesGroupes");
    Compte("EcnBilanImportSconetClassesAppariees", size_t(std::max(0, b.ClassesAppariees)));
    Compte("EcnBilanImportSconetClassesCreees", size_t(std::max(0, b.ClassesCreees)));
    Compte("EcnBilanImportSconetGroupesApparies", size_t(std::max(0, b.GroupesApparies)));
    Compte("EcnBilanImportSconetGroupesCrees", size_t(std::max(0, b.GroupesCrees)));

    Section("EcnBilanImportSconetChangements");
    Compte("EcnBilanImportSconetChangementsAppliques", size_t(std::max(0, b.ChangementsAppliques)));
    Compte("EcnBilanImportSconetChangementsRefuses", b.ChangementsRefuses.size());
    for (const ChangementNonApplique& c : b.ChangementsRefuses)
        Ligne("    " + c.Eleve + " : " + c.Changement + (c.Raison.empty() ? "" : " : " + c.Raison));

    Section("EcnBilanImportSconetRejets");
    // Says outright that nothing was rejected, so that an empty section is not taken for an
    // incomplete report.
    if (b.Rejets.empty()) Ligne(TraduireCle("EcnBilanImportSconetAucunRejet"));
    for (const RejetImportSconet& r : b.Rejets) Ligne(r.Texte, Source(r));
}

// Joins the cells of a row as "text | source". An empty or absent source adds no separator, so a
// title or a count comes out as its text alone.
std::string TFicheBilanImportSconet::TexteLigne(int ligne) const {
    std::string texte;
    for (int c = 0; c < Liste->columnCount(); ++c) {
        const QTableWidgetItem* i = Liste->item(ligne, c);
        const std::string t = i ? QStringToAnsi(i->text()) : std::string();
        if (c == 0) texte = t;
        else if (!t.empty()) texte += " | " + t;
    }
    return texte;
}

// Copies the list's rows in screen order, keeping the title mark so that the printed version can
// tell sections from lines.
std::vector<LigneBilanImprimee> TFicheBilanImportSconet::LignesRapport() const {
    std::vector<LigneBilanImprimee> lignes;
    for (int r = 0; r < Liste->rowCount(); ++r) {
        const QTableWidgetItem* texte = Liste->item(r, 0);
        const QTableWidgetItem* source = Liste->columnCount() > 1 ? Liste->item(r, 1) : nullptr;
        lignes.push_back({texte ? QStringToAnsi(texte->text()) : std::string(), source ? QStringToAnsi(source->text()) : std::string(),
                          EstTitreSection(r)});
    }
    return lignes;
}

bool TFicheBilanImportSconet::EstTitreSection(int ligne) const {
    const QTableWidgetItem* i = Liste->item(ligne, 0);
    // An ordinary row has nothing stored under UserRole, and an empty QVariant reads as false.
    return i && i->data(Qt::UserRole).toBool();
}

// Sorts the pupils of the base by what the import did with them. With 7 created, 3 updated and 4
// unchanged, a table holding 3, 4, 7 and 9 gives 7 as new and 9 as absent, unless 9 is marked
// Historique. Without a table both lists stay empty.
ListesNouveauxEleves ListesBilanImportSconet(const TBilanImportSconet& bilan) {
    ListesNouveauxEleves listes;
    listes.Origine = TOrigineNouveauxEleves::Extrait;
    const std::unordered_set<uint32_t> crees(bilan.ElevesCrees.begin(), bilan.ElevesCrees.end());
    // Holds every pupil the import reported on, the created ones included; being outside this set
    // is what makes a pupil absent.
    std::unordered_set<uint32_t> tenus(crees);
    tenus.insert(bilan.ElevesMisAJour.begin(), bilan.ElevesMisAJour.end());
    tenus.insert(bilan.ElevesInchanges.begin(), bilan.ElevesInchanges.end());
    TTableStockage* t = UniteEleves().Table();
    if (!t) return listes;
    TPositionSauvee position(t);
    const uint32_t n = StockageNombreRecords(t);
    for (uint32_t p = 1; p <= n; ++p) {
        // Positions run from 1 to n along the name index, so both lists come out in name order and
        // not in record order.
        const uint32_t numero = StockageRecordALaPosition(t, p, kIndexNomElevesBilan);
        Eleve e{};
        // A record that cannot be read is passed over and appears in neither list.
        if (!StockageLireRecord(t, numero, &e, sizeof e)) continue;
        EleveImportImprime l{e.Nom.Texte(), e.Prenom.Texte(), false};
        // Creation is tested first, so a created pupil is listed as new whatever its Historique
        // mark.
        if (crees.count(numero)) listes.Nouveaux.push_back(std::move(l));
        else if (!tenus.count(numero) && !e.Historique) listes.Absents.push_back(std::move(l));
    }
    return listes;
}

void AfficherBilanImportSconet(const TBilanImportSconet& bilan) {
    // The former form is deleted only if it could be taken off the register of open forms; the
    // pointer is then cleared in either case, before the next constructor sets it.
    if (FicheBilanImportSconet && DesinscrireFicheOuverte(FicheBilanImportSconet)) delete FicheBilanImportSconet;
    FicheBilanImportSconet = nullptr;
    auto* f = new TFicheBilanImportSconet(bilan);
    f->ShowModal();
    // ShowModal returns once the user has closed the form, but the object is not deleted here: it
    // is registered with the address of its pointer and lives on until a later display or the
    // register's owner disposes of it.
    InscrireFicheOuverte(f, &FicheBilanImportSconet);
}

} // namespace tvl
