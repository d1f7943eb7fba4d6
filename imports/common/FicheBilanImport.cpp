/*
 * Shows the end-of-import report in a modal dialog and prints it on request. The rows are built
 * once when the form is constructed and placed in a table, which then serves as the source for
 * printing, so paper and screen carry the same text. The lists of new and absent pupils are not
 * part of that table: they are computed from the pupils table at the moment of printing. One
 * global pointer tracks the current form, and showing a new report first disposes of the previous
 * one.
 */
#include "imports/common/FicheBilanImport.h"

#include <QHeaderView>
#include <QShortcut>
#include <QTableWidget>
#include <unordered_set>
#include <utility>

#include "controls/LiensCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

using namespace vcl;

// Set at the end of the constructor and cleared by the destructor of the form it points to.
TFicheBilanImport* FicheBilanImport = nullptr;

namespace {

constexpr int kLargeurTexte = 560, kLargeurSource = 190, kHauteurLigne = 19;
// the pupils table's index by name, first name and birth date
constexpr uint32_t kIndexNomElevesBilan = 2;
// The title used when the caller passes a null key.
constexpr const char* kTitreBilanImportEleves = "EcnBilanImportElevesTitre";

} // namespace

// The report is taken by value and moved into the form, which can therefore print it after the
// caller's own is gone.
TFicheBilanImport::TFicheBilanImport(TBilanImport bilan, QWidget* owner, const char* cleTitre)
    : TForm(owner), bilan_(std::move(bilan)), cleTitre_(cleTitre ? cleTitre : kTitreBilanImportEleves) {
    SetName("FicheBilanImport");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    // 560 + 190 + 20 gives a list 770 wide, and 12 on each side a form of 794. The stretched last
    // column takes up the width left beyond the two set below.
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
    QObject::connect(BtnImprimer, &QPushButton::clicked, [this] {
        // The pupil lists are read again at each click, so they follow the state of the base at
        // that time, while the rows stay those filled in at construction.
        ImprimerBilanImport(LignesImprimeesBilanImport(LignesRapport(), ListesBilanImport(bilan_)), cleTitre_);
    });
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    QObject::connect(echap, &QShortcut::activated, [this] { SetModalResult(mrOk); });

    SetCaption(TraduireCle(cleTitre_));
    LabelMessage->SetCaption(TraduireCle("EcnBilanImportMessage"));
    BtnImprimer->SetCaption(TraduireCle("TvlConstImprimer"));
    BtnFermer->SetCaption(TraduireCle("TvlConstFermer"));
    Liste->setHorizontalHeaderLabels(
        {AnsiToQString(TraduireCle("EcnBilanImportColonneTexte")), AnsiToQString(TraduireCle("EcnBilanImportColonneSource"))});
    // Needs the two columns and bilan_ in place, since items are set by column.
    Remplir();
    FicheBilanImport = this;
}

TFicheBilanImport::~TFicheBilanImport() {
    // A newer form may already have taken the global pointer; destroying an older one must then
    // leave it alone.
    if (FicheBilanImport == this) FicheBilanImport = nullptr;
}

void TFicheBilanImport::Remplir() {
    Liste->setRowCount(0);
    for (const LigneBilanImprimee& l : LignesBilanImport(bilan_)) {
        const int r = Liste->rowCount();
        Liste->insertRow(r);
        auto* t = new QTableWidgetItem(AnsiToQString(l.Texte));
        if (l.Section) {
            QFont f = Liste->font();
            f.setBold(true);
            t->setFont(f);
            t->setBackground(QColor(0xC0, 0xC0, 0xC0));
            // The title mark travels with the item: EstTitreSection reads it back, so bold and
            // colour are never used to recognise a title.
            t->setData(Qt::UserRole, true);
            Liste->setItem(r, 0, t);
            // The title spans both columns and no item is created in the second, so code reading
            // column 1 must accept a null item.
            Liste->setSpan(r, 0, 1, 2);
            continue;
        }
        // a long record's text is read whole in its tip
        t->setToolTip(AnsiToQString(l.Texte));
        Liste->setItem(r, 0, t);
        Liste->setItem(r, 1, new QTableWidgetItem(AnsiToQString(l.Source)));
    }
}

// Joins the cells with " | " and skips an empty source: "A" and "b.txt" give "A | b.txt", "A"
// alone stays "A". A row that does not exist gives an empty string.
std::string TFicheBilanImport::TexteLigne(int ligne) const {
    std::string texte;
    for (int c = 0; c < Liste->columnCount(); ++c) {
        const QTableWidgetItem* i = Liste->item(ligne, c);
        const std::string t = i ? QStringToAnsi(i->text()) : std::string();
        if (c == 0) texte = t;
        else if (!t.empty()) texte += " | " + t;
    }
    return texte;
}

// Rebuilds the rows from the table instead of calling LignesBilanImport again. A title comes back
// with an empty source.
std::vector<LigneBilanImprimee> TFicheBilanImport::LignesRapport() const {
    std::vector<LigneBilanImprimee> lignes;
    for (int r = 0; r < Liste->rowCount(); ++r) {
        const QTableWidgetItem* texte = Liste->item(r, 0);
        const QTableWidgetItem* source = Liste->columnCount() > 1 ? Liste->item(r, 1) : nullptr;
        lignes.push_back({texte ? QStringToAnsi(texte->text()) : std::string(), source ? QStringToAnsi(source->text()) : std::string(),
                          EstTitreSection(r)});
    }
    return lignes;
}

bool TFicheBilanImport::EstTitreSection(int ligne) const {
    const QTableWidgetItem* i = Liste->item(ligne, 0);
    // An ordinary row never had this role set; its invalid variant converts to false.
    return i && i->data(Qt::UserRole).toBool();
}

// Sorts the pupils of the base into new and absent by record number. With 3 created, 5 updated,
// and 8 and 9 in none of the lists, 9 being marked Historique, the result is 3 as new and 8 as
// absent; 5 appears in neither.
ListesNouveauxEleves ListesBilanImport(const TBilanImport& bilan) {
    ListesNouveauxEleves listes;
    listes.Origine = TOrigineNouveauxEleves::Extrait;
    const std::unordered_set<uint32_t> crees(bilan.ElevesCrees.begin(), bilan.ElevesCrees.end());
    // Every pupil the import touched or recognised; whoever is outside this set is a candidate for
    // the absent list.
    std::unordered_set<uint32_t> tenus(crees);
    tenus.insert(bilan.ElevesMisAJour.begin(), bilan.ElevesMisAJour.end());
    tenus.insert(bilan.ElevesInchanges.begin(), bilan.ElevesInchanges.end());
    TTableStockage* t = UniteEleves().Table();
    if (!t) return listes;
    TPositionSauvee position(t);
    const uint32_t n = StockageNombreRecords(t);
    // Positions count from 1 to n inclusive, and walking them through the index puts both lists in
    // name order.
    for (uint32_t p = 1; p <= n; ++p) {
        const uint32_t numero = StockageRecordALaPosition(t, p, kIndexNomElevesBilan);
        Eleve e{};
        // An unreadable record is left out of both lists, even if the import created it.
        if (!StockageLireRecord(t, numero, &e, sizeof e)) continue;
        EleveImportImprime l{e.Nom.Texte(), e.Prenom.Texte(), false};
        // Creation is tested first, so a created pupil is listed as new whatever its Historique
        // mark.
        if (crees.count(numero)) listes.Nouveaux.push_back(std::move(l));
        else if (!tenus.count(numero) && !e.Historique) listes.Absents.push_back(std::move(l));
    }
    return listes;
}

void AfficherBilanImport(const TBilanImport& bilan, const char* cleTitre) {
    // The old form is deleted only if it could be taken off the register of open forms; otherwise
    // the pointer is just dropped by the next line.
    if (FicheBilanImport && DesinscrireFicheOuverte(FicheBilanImport)) delete FicheBilanImport;
    FicheBilanImport = nullptr;
    auto* f = new TFicheBilanImport(bilan, nullptr, cleTitre);
    f->ShowModal();
    // The form has no owner and is not deleted here when the modal loop ends; it is registered
    // only then, and the next call looks for it through the global pointer.
    InscrireFicheOuverte(f, &FicheBilanImport);
}

} // namespace tvl
