/*
 * Builds the modal dialog that shows the result of analysing one marks file, and turns the user's
 * answer into a yes or no. ValiderFichierProfesseur runs the analysis behind a wait, hands the
 * values to TFicheValidation, and reads the dialog's result code. The constructor lays out four
 * stacked panels and then fills them in one of two ways, depending on whether the file was found
 * corrupt. The title and the two buttons belong to no layout, so resizeEvent places them by hand.
 * A module flag, set and cleared by the start and stop functions, tells callers whether this
 * analysis is on offer.
 */
#include "imports/professeurs/FicheValidationFichierNotes.h"

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "controls/Patience.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"

namespace tvl {

namespace {

QString TexteValidationNotes(const char* cle) { return win::ToQString(TraduireCle(cle)); }

// False until InitialiserFicheValidationFichierNotes runs, so an import made before that skips the
// analysis.
bool analyseOfferte = false;

} // namespace

// The values are read only here, so the analysis must be finished before the dialog is built. Each
// widget and layout is given a parent and is deleted with the dialog.
TFicheValidation::TFicheValidation(const TypeAffichageValidation& v, QWidget* parent) : QDialog(parent) {
    setObjectName("FicheValidation");
    setWindowTitle(TexteValidationNotes("ImpAnalyseTitreFiche"));
    resize(430, 370);
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);

    PanelTitre = new QWidget(this);
    PanelTitre->setObjectName("PanelTitre");
    PanelTitre->setFixedHeight(40);
    LabelTitreValidation = new QLabel(TexteValidationNotes("ImpAnalyseResultats"), PanelTitre);
    LabelTitreValidation->setObjectName("LabelTitreValidation");
    QFont gras = LabelTitreValidation->font();
    gras.setBold(true);
    LabelTitreValidation->setFont(gras);
    // The label sits in no layout, so it has to take its own size, and only after the bold font is
    // set: resizeEvent centres it by that width.
    LabelTitreValidation->adjustSize();
    colonne->addWidget(PanelTitre);

    PanelMessage = new QWidget(this);
    PanelMessage->setObjectName("PanelMessage");
    auto* messages = new QVBoxLayout(PanelMessage);
    LabelMessage1 = new QLabel(PanelMessage);
    LabelMessage1->setObjectName("LabelMessage1");
    LabelMessage2 = new QLabel(PanelMessage);
    LabelMessage2->setObjectName("LabelMessage2");
    LabelLecture = new QLabel(TexteValidationNotes("ImpAnalyseLectureEnCours"), PanelMessage);
    LabelLecture->setObjectName("LabelLecture");
    LabelLecture->hide();
    messages->addWidget(LabelMessage1);
    messages->addWidget(LabelMessage2);
    messages->addWidget(LabelLecture);
    colonne->addWidget(PanelMessage);

    PanelListe = new QWidget(this);
    PanelListe->setObjectName("PanelListe");
    auto* liste = new QVBoxLayout(PanelListe);
    // The 8 rows must match the entries of lignes and the loop that fills them.
    ListeValidation = new QTableWidget(8, 2, PanelListe);
    ListeValidation->setObjectName("ListeValidation");
    ListeValidation->horizontalHeader()->hide();
    ListeValidation->verticalHeader()->hide();
    ListeValidation->setSelectionMode(QAbstractItemView::NoSelection);
    ListeValidation->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListeValidation->setFocusPolicy(Qt::NoFocus);
    ListeValidation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // the captions read whole: their column takes their width, the values the rest
    ListeValidation->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    ListeValidation->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    ListeValidation->setWordWrap(false);
    ListeValidation->verticalHeader()->setDefaultSectionSize(ListeValidation->fontMetrics().height() + 6);
    // Room for all eight rows plus the frame on both sides. With a font height of 16 and a frame
    // of 1, a row is 22 and the minimum is 8 * 22 + 2 = 178. The row height must stay the one
    // given to setDefaultSectionSize.
    ListeValidation->setMinimumHeight(8 * (ListeValidation->fontMetrics().height() + 6) + 2 * ListeValidation->frameWidth());
    liste->addWidget(ListeValidation);
    colonne->addWidget(PanelListe, 1);

    PanelBas = new QWidget(this);
    PanelBas->setObjectName("PanelBas");
    PanelBas->setFixedHeight(41);
    BtnAnnuler = new QPushButton(TexteValidationNotes("TvlConstAnnuler"), PanelBas);
    BtnAnnuler->setObjectName("BtnAnnuler");
    BtnValider = new QPushButton(TexteValidationNotes("ImpAnalyseValider"), PanelBas);
    BtnValider->setObjectName("BtnValider");
    // In a QDialog, push buttons are auto-default unless told otherwise, and Enter could then
    // trigger Annuler; the default button is chosen below according to the state of the file.
    BtnAnnuler->setAutoDefault(false);
    connect(BtnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnValider, &QPushButton::clicked, this, &QDialog::accept);
    colonne->addWidget(PanelBas);

    // A corrupt file leaves no way to accept: the list is hidden, BtnValider is disabled and Enter
    // goes to BtnAnnuler. The dialog shrinks to 430 by 170, since the list no longer takes room.
    if (v.Corrompu) {
        QPalette p = LabelMessage1->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        LabelMessage1->setPalette(p);
        LabelMessage1->setText(TexteValidationNotes("ImpAnalyseFichierCorrompu"));
        LabelMessage2->setText(TexteValidationNotes("ImpAnalyseImportationImpossible"));
        PanelListe->hide();
        BtnValider->setEnabled(false);
        BtnAnnuler->setDefault(true);
        resize(430, 370 - 200);
    } else {
        LabelMessage1->setText(TexteValidationNotes("ImpAnalyseFichierCorrect"));
        LabelMessage2->setText(TexteValidationNotes("ImpAnalyseCliquerValider"));
        // A date of 0 stands for an unknown one and is replaced by a text rather than formatted as
        // a real day.
        const std::string modification =
            v.DerniereModification != 0 ? TraduireCle("ImpAnalyseLe") + " " + FormaterDateHeure("dd/mm/yyyy hh:nn:ss", v.DerniereModification)
                                        : TraduireCle("ImpAnalyseNonPrecisee");
        // Translation key and value of each row, in display order; numbers become text here so
        // that one loop can fill the table.
        const std::pair<const char*, std::string> lignes[] = {
            {"ImpAnalyseProprietaire", v.Proprietaire},
            {"ImpAnalyseDerniereModification", modification},
            {"ImpAnalyseNombreDevoirs", std::to_string(v.Devoirs)},
            {"ImpAnalyseNouveauxDevoirs", std::to_string(v.NouveauxDevoirs)},
            {"ImpAnalyseDevoirsModifies", std::to_string(v.DevoirsModifies)},
            {"ImpAnalyseDevoirsSupprimes", std::to_string(v.DevoirsSupprimes)},
            {"ImpAnalyseNombreNotes", std::to_string(v.Notes)},
            {"ImpAnalyseNombreAppreciations", std::to_string(v.Appreciations)},
        };
        const QColor fond = palette().color(QPalette::Button);
        for (int i = 0; i < 8; ++i) {
            auto* legende = new QTableWidgetItem(TexteValidationNotes(lignes[i].first));
            QFont f = legende->font();
            f.setBold(true);
            legende->setFont(f);
            legende->setBackground(fond);
            // The table takes ownership of the items.
            ListeValidation->setItem(i, 0, legende);
            ListeValidation->setItem(i, 1, new QTableWidgetItem(win::ToQString(lignes[i].second)));
        }
        BtnValider->setDefault(true);
    }
}

// Centres the title and sets the buttons against the right edge. For a panel 430 wide and buttons
// of 100, x is 430 - 200 - 8 = 222, the second button starts at 324 and ends at 424: the 8 covers
// a gap of 2 and a margin of 6.
void TFicheValidation::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    LabelTitreValidation->move((PanelTitre->width() - LabelTitreValidation->width()) / 2, 12);
    const int x = PanelBas->width() - BtnAnnuler->width() - BtnValider->width() - 8;
    BtnAnnuler->move(x, 8);
    BtnValider->move(x + BtnAnnuler->width() + 2, 8);
}

// Blocks until the user answers. Closing the dialog or pressing Escape counts as a refusal,
// because only Accepted gives true.
bool ValiderFichierProfesseur(const std::string& chemin, uint32_t professeur) {
    TypeAffichageValidation valeurs;
    PatienterPendantProcedure(TraduireCle("ImpAnalyseAvantImport"), [&] { valeurs = AnalyserFichierProfesseur(chemin, professeur); });
    TFicheValidation fiche(valeurs, QApplication::activeWindow());
    const int r = fiche.exec();
    // a program that is closing never goes on with the merge
    if (QCoreApplication::closingDown()) return false;
    return r == QDialog::Accepted;
}

// VerifierFichiersProfesseurs asks this before it opens the dialog for a lone file.
bool AnalyseFichierNotesOfferte() { return analyseOfferte; }

void InitialiserFicheValidationFichierNotes() { analyseOfferte = true; }
void FinaliserFicheValidationFichierNotes() { analyseOfferte = false; }

} // namespace tvl
