#include "app/FenetresBase.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>
#include <QGroupBox>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <optional>

#include "app/FenetrePrincipale.h"
#include "basefile/ArchivesBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/FichierBase.h"
#include "basefile/MultiFichier.h"
#include "basefile/OuvertureBase.h"
#include "controls/RegistreCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/CrochetsReseau.h"
#include "tables/CatalogueTables.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/TvlInformationBase.h"

namespace tvl {

bool ModeHttp = false;

namespace {

QString T(const std::string& cle) { return win::ToQString(TraduireCle(cle)); }

QLabel* Gras(const QString& texte, QWidget* parent) {
    auto* l = new QLabel(texte, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setWordWrap(true);
    return l;
}

QString DateTexte(double jours, bool avecHeure) {
    const QDateTime origine(QDate(1899, 12, 30), QTime(0, 0));
    const QDateTime d = origine.addMSecs(qint64(jours * 86400000.0 + 0.5));
    return avecHeure ? QLocale(QLocale::French).toString(d, QLocale::ShortFormat) : QLocale(QLocale::French).toString(d.date(), QLocale::ShortFormat);
}

// The records of a table of the open base; 0 when it is not loaded.
int64_t Nombre(const char* tag) {
    TUniteTable* u = UniteParTag(tag);
    return u && u->Table() ? int64_t(u->Compter()) : 0;
}

// Archived pupils stay in the pupils table, marked historical.
int64_t ElevesArchives() {
    TUniteTable* u = UniteParTag(".ELE");
    return u && u->Table() ? int64_t(ElevesCompterHistoriques()) : 0;
}

// The wait picture of the archive form: an hourglass drawn once.
QPixmap ImagePatience() {
    QPixmap p(164, 103);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor bois(0x8A, 0x5A, 0x2B), verre(0xDD, 0xEE, 0xF8), sable(0xE0, 0xB0, 0x50);
    g.setPen(QPen(bois, 3));
    g.setBrush(bois);
    g.drawRoundedRect(QRectF(52, 6, 60, 8), 3, 3);
    g.drawRoundedRect(QRectF(52, 89, 60, 8), 3, 3);
    g.setPen(QPen(QColor(0x60, 0x70, 0x80), 2));
    g.setBrush(verre);
    const QPointF verreForme[] = {{58, 14}, {106, 14}, {84, 51.5}, {106, 89}, {58, 89}, {80, 51.5}};
    g.drawPolygon(verreForme, 6);
    g.setPen(Qt::NoPen);
    g.setBrush(sable);
    const QPointF haut[] = {{66, 24}, {98, 24}, {83, 48}, {81, 48}};
    g.drawPolygon(haut, 4);
    const QPointF bas[] = {{64, 87}, {100, 87}, {82, 70}};
    g.drawPolygon(bas, 3);
    g.drawRect(QRectF(81, 50, 2, 30));
    return p;
}

} // namespace

// ---------------------------------------------------------------- list of open bases

TFicheMultiBases::TFicheMultiBases(TMultiFichier& liste, QWidget* parent) : QDialog(parent), liste_(liste) {
    setObjectName("FicheMultiBases");
    setWindowTitle(T("EcnMultiBasesAjouterOuEnleverBase"));
    auto* v = new QVBoxLayout(this);
    auto* principal = vcl::Child<QLabel>(this, "LabelPrincipal").Caption(TraduireCle("EcnMultiBasesPrincipale")).Get();
    LabelNomBase = vcl::Child<QLabel>(this, "LabelNomBase");
    LabelNomBase->setAutoFillBackground(true);
    LabelNomBase->setStyleSheet("background: #FFF6C8; padding: 4px;");
    LabelNomBase->setText(win::ToQString(TMultiFichier::DonnerNomFichier(&liste_, TMultiFichier::DonnerIndiceCourant(&liste_))));
    ListeBases = vcl::Child<QTreeWidget>(this, "ListeBases");
    ListeBases->setColumnCount(2);
    ListeBases->setHeaderLabels({T("EcnMultiBasesNomFichier"), T("EcnMultiBasesActive")});
    QFont gras = ListeBases->header()->font();
    gras.setBold(true);
    ListeBases->header()->setFont(gras);
    ListeBases->setColumnWidth(0, 200);
    ListeBases->setColumnWidth(1, 92);
    ListeBases->setRootIsDecorated(false);
    ListeBases->setSelectionMode(QAbstractItemView::ExtendedSelection);
    BtnAjouter = new QPushButton(T("EcnMultiBasesAjouterBase"), this);
    BtnEnlever = new QPushButton(T("EcnMultiBasesEnleverBase"), this);
    BtnFermer = new QPushButton(T("TvlConstFermer"), this);
    BtnEnlever->setEnabled(false);
    auto* b = new QHBoxLayout;
    b->addWidget(BtnAjouter);
    b->addWidget(BtnEnlever);
    b->addStretch();
    b->addWidget(BtnFermer);
    v->addWidget(principal);
    v->addWidget(LabelNomBase);
    v->addWidget(ListeBases);
    v->addLayout(b);
    resize(330, 260);
    connect(BtnFermer, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnAjouter, &QPushButton::clicked, this, [this] { Ajouter(); });
    connect(BtnEnlever, &QPushButton::clicked, this, [this] { Enlever(); });
    // the main base is closed from the File menu, not here
    connect(ListeBases, &QTreeWidget::itemSelectionChanged, this, [this] { BtnEnlever->setEnabled(!BasesSelectionnees().empty()); });
    // a click in the second column ticks or unticks the base
    connect(ListeBases, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int colonne) {
        if (colonne != 1) return;
        const uint32_t n = item->data(0, Qt::UserRole).toUInt();
        TMultiFichier::MettreActive(&liste_, n, !TMultiFichier::EstActive(&liste_, n));
        Rafraichir();
    });
    Rafraichir();
}

void TFicheMultiBases::Rafraichir() {
    ListeBases->clear();
    // the main base and the bases open beside it, each row holding its base number
    for (uint32_t i = 0; i < TMultiFichier::NombreBases(&liste_); ++i) {
        if (i > 0 && !TMultiFichier::EstCharge(&liste_, i)) continue;
        auto* item = new QTreeWidgetItem(ListeBases);
        item->setData(0, Qt::UserRole, i);
        item->setText(0, win::ToQString(TMultiFichier::DonnerNomFichier(&liste_, i)));
        const bool active = TMultiFichier::EstActive(&liste_, i);
        if (!active) {
            QFont f = item->font(0);
            f.setItalic(true);
            item->setFont(0, f);
            item->setForeground(0, QColor(Qt::gray));
        }
        item->setText(1, active ? QString::fromUtf8("\u2714") : QString());
        item->setTextAlignment(1, Qt::AlignCenter);
        item->setForeground(1, QColor(0x20, 0xA0, 0x20));
    }
}

std::vector<uint32_t> TFicheMultiBases::BasesSelectionnees() const {
    std::vector<uint32_t> numeros;
    for (QTreeWidgetItem* i : ListeBases->selectedItems())
        if (const uint32_t n = i->data(0, Qt::UserRole).toUInt(); n > 0) numeros.push_back(n);
    return numeros;
}

void TFicheMultiBases::Ajouter() {
    const std::string chemin = ChoisirFichier();
    if (chemin.empty()) return;
    uint32_t ouvertes = 0;
    for (uint32_t i = 0; i < TMultiFichier::NombreBases(&liste_); ++i) ouvertes += i == 0 || TMultiFichier::EstCharge(&liste_, i);
    if (ouvertes >= liste_.Maximum()) {
        ControlesDonnees.AfficherMessage(TraduireCle("EcnMultiBasesMaximumAtteint"), {});
        return;
    }
    OuvrirAutreBase(chemin);
    Rafraichir();
}

void TFicheMultiBases::Enlever() {
    std::vector<uint32_t> numeros = BasesSelectionnees();
    // from the last: the bases before keep their numbers
    std::sort(numeros.rbegin(), numeros.rend());
    for (uint32_t n : numeros) FermerAutreBase(n);
    ListeBases->clearSelection();
    Rafraichir();
    BtnEnlever->setEnabled(false);
}

namespace {

// The open dialog of "Ajouter une base" shows, beside the folders, only the files that can be
// added: a whole base in one file.
class FiltreBasesUnFichier : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int ligne, const QModelIndex& parent) const override {
        const auto* m = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!m) return true;
        const QModelIndex i = m->index(ligne, 0, parent);
        if (m->isDir(i)) return true;
        const std::optional<std::string> chemin = win::ProgramPath(m->filePath(i).toUtf8().toStdString());
        return chemin && EstBaseUnFichier(*chemin);
    }
};

} // namespace

void AfficherBasesOuvertes(QWidget* parent) {
    TFicheMultiBases f(FichiersTVL, parent);
    f.ChoisirFichier = [&f] {
        // "Bases (*.TVL *.sav ...)|*.TVL;..." -> "Bases (*.TVL *.sav ...)"
        const std::string filtre = TraduireCle("EcnMultiBasesOpenDialogTvlFilter");
        QFileDialog d(&f, T("EcnMultiBasesAjouterBase"), win::ToQString(TMultiFichier::DonnerRepertoire(&FichiersTVL, TMultiFichier::DonnerIndiceCourant(&FichiersTVL))),
                      win::ToQString(filtre.substr(0, filtre.find('|'))));
        d.setObjectName("DialogueAutreBase");
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setFileMode(QFileDialog::ExistingFile);
        d.setProxyModel(new FiltreBasesUnFichier(&d));
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::string();
        return win::ProgramPath(d.selectedFiles().front().toUtf8().toStdString()).value_or(std::string());
    };
    f.OuvrirAutreBase = [](const std::string& chemin) { return tvl::OuvrirAutreBase(chemin); };
    f.FermerAutreBase = [](uint32_t numero) { return tvl::FermerAutreBase(numero); };
    f.exec();
}

// ---------------------------------------------------------------- exclusive mode

void AfficherInfosModeExclusif(QWidget* parent) {
    TFicheInfosModeExclusif f(ModeHttp, parent);
    f.exec();
}


TFicheInfosModeExclusif::TFicheInfosModeExclusif(bool versionHttp, QWidget* parent) : QDialog(parent) {
    setObjectName("FicheInfosModeExclusif");
    setWindowTitle(T("EcnInfosModeExclusifTitre"));
    auto* v = new QVBoxLayout(this);
    const char* cles[5] = {"EcnInfosModeExclusifLabel1", "EcnInfosModeExclusifLabel2", "EcnInfosModeExclusifLabel3",
                           versionHttp ? "EcnInfosModeExclusifLabel4VersionHttp" : "EcnInfosModeExclusifLabel4",
                           versionHttp ? "EcnInfosModeExclusifLabel5VersionHttp" : "EcnInfosModeExclusifLabel5"};
    for (int i = 0; i < 5; ++i) {
        Labels[i] = Gras(T(cles[i]), this);
        Labels[i]->setObjectName(QString("Label%1").arg(i + 1));
        v->addWidget(Labels[i]);
    }
    BtnFermer = new QPushButton(T("TvlConstFermer"), this);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(BtnFermer);
    v->addLayout(b);
    connect(BtnFermer, &QPushButton::clicked, this, &QDialog::accept);
    setFixedWidth(460);
}

// ---------------------------------------------------------------- information window

TFicheInformationBase::TFicheInformationBase(QWidget* parent) : QDialog(parent) {
    setObjectName("FicheInformationBase");
    const TFichier* e = EntreeCourante();
    const std::string nom = e ? e->NomFichier() : std::string(), dossier = e ? e->Repertoire() : std::string();
    setWindowTitle(T("EcnAffInformationBaseInformationsSurLaBase") + " " + win::ToQString(nom));
    auto* v = new QVBoxLayout(this);
    auto* titre = Gras(T("EcnAffInformationBaseAPropos"), this);
    titre->setObjectName("PanelTitre");
    titre->setStyleSheet("background: #2F5D8A; color: white; padding: 6px;");
    v->addWidget(titre);

    auto* infos = new QGridLayout;
    auto paire = [&](int ligne, const char* cle, QLabel*& valeur, const char* nomValeur) {
        infos->addWidget(Gras(T(cle), this), ligne, 0);
        valeur = new QLabel(this);
        valeur->setObjectName(nomValeur);
        infos->addWidget(valeur, ligne, 1);
    };
    paire(0, "EcnAffInformationBaseBase", LabelValeurBase, "LabelValeurBase");
    paire(1, "EcnAffInformationBaseVersion", LabelValeurVersion, "LabelValeurVersion");
    paire(2, "EcnAffInformationBaseDate", LabelValeurDate, "LabelValeurDate");
    paire(3, "EcnAffInformationBaseEmplacement", LabelValeurEmplacementTavelin, "LabelValeurEmplacementTavelin");
    infos->setColumnStretch(1, 1);
    v->addLayout(infos);

    const std::string chemin = dossier.empty() ? nom : dossier + "/" + nom;
    LabelValeurBase->setText(win::ToQString(nom));
    const VersionFichier lu = VersionBaseOuverte;
    LabelValeurVersion->setText(QString("%1.%2.%3.%4").arg(lu.Majeure).arg(lu.Mineure).arg(lu.Revision).arg(lu.Construction));
    // the header keeps the values of the base closed last: without a base, no date
    const double date = BaseChargee() ? ParametresBaseCourante().DateEcritureFichier : 0;
    LabelValeurDate->setText(date > 0 ? DateTexte(date, true) : QString());
    if (!nom.empty() && QFileInfo::exists(win::ToQString(chemin))) {
        const bool disquette = chemin.size() >= 2 && (chemin[0] == 'A' || chemin[0] == 'a') && chemin[1] == ':';
        LabelValeurEmplacementTavelin->setText(win::ToQString(dossier) + (disquette ? " (disquette)" : ""));
    } else {
        const VersionFichier c = kVersionFichierCourante;
        LabelValeurVersion->setText(QString("%1.%2.%3.%4").arg(c.Majeure).arg(c.Mineure).arg(c.Revision).arg(c.Construction));
        LabelValeurEmplacementTavelin->clear();
    }

    auto* recap = Gras(T("EcnAffInformationBaseRecapitulatif"), this);
    recap->setObjectName("LabelTitreRecapitulatif");
    v->addWidget(recap);
    auto memo = [&](const char* objet, std::initializer_list<std::pair<int64_t, const char*>> lignes) {
        auto* m = new QPlainTextEdit(this);
        m->setObjectName(objet);
        m->setReadOnly(true);
        m->setFocusPolicy(Qt::NoFocus);
        QStringList texte;
        for (const auto& [n, mot] : lignes)
            if (mot) texte << "- " + QString::number(n) + " " + T(mot);
        m->setPlainText(texte.join("\n"));
        m->setFixedHeight(76);
        return m;
    };
    auto moinsUn = [](int64_t n) { return std::max<int64_t>(0, n - 1); };
    MemoStructuresFixes1 = memo("MemoStructuresFixes1", {{moinsUn(Nombre(".PRO")), "EcnAffInformationBaseProfesseurs"}, {moinsUn(Nombre(".CLA")), "EcnAffInformationBaseClasses"},
                                                         {Nombre(".ELE"), "EcnAffInformationBaseEleves"}});
    MemoStructuresFixes2 = memo("MemoStructuresFixes2", {{moinsUn(Nombre(".MAT")), "EcnAffInformationBaseMatieres"}, {moinsUn(Nombre(".GRO")), "EcnAffInformationBaseGroupes"},
                                                         {ElevesArchives(), "EcnAffInformationBaseElevesArchives"}});
    MemoStructuresVariables1 = memo("MemoStructuresVariables1", {{Nombre(".DEV"), "EcnAffInformationBaseDevoirs"}, {Nombre(".APS"), "EcnAffInformationBaseAppreciations"},
                                                                 {Nombre(".ABE"), "EcnAffInformationBaseAbsences"}, {Nombre(".SUI"), "EcnAffInformationBaseSuivis"}});
    MemoStructuresVariables2 =
        memo("MemoStructuresVariables2", {{Nombre(".NOE"), "EcnAffInformationBaseNotes"}, {Nombre(".ORE"), Entete.ProfesseurConnecte == 1 ? nullptr : "EcnAffInformationBaseOrientations"},
                                          {Nombre(".RET"), "EcnAffInformationBaseRetards"}});
    auto* grille = new QGridLayout;
    grille->addWidget(MemoStructuresFixes1, 0, 0);
    grille->addWidget(MemoStructuresFixes2, 0, 1);
    grille->addWidget(MemoStructuresVariables1, 1, 0);
    grille->addWidget(MemoStructuresVariables2, 1, 1);
    v->addLayout(grille);

    auto* histo = Gras(T("EcnAffInformationBaseHistorique"), this);
    histo->setObjectName("LabelTitreHistorique");
    v->addWidget(histo);
    v->addSpacing(4);
    ListeOperations = vcl::Child<QTreeWidget>(this, "ListeOperations");
    ListeOperations->setColumnCount(2);
    ListeOperations->setHeaderHidden(true);
    ListeOperations->setRootIsDecorated(false);
    ListeOperations->setColumnWidth(0, 75);
    ListeOperations->setColumnWidth(1, 375);
    ListeOperations->setSelectionMode(QAbstractItemView::NoSelection);
    if (UniteInformationsBase().Table()) {
        InformationsBaseParcourir(
            [](void* d) {
                auto* liste = static_cast<QTreeWidget*>(d);
                const InformationBase& r = InformationBaseCourante();
                std::string description;
                FormaterInformationBase(description);
                auto* item = new QTreeWidgetItem(liste);
                item->setText(0, r.Date > 0 ? DateTexte(r.Date, false) : QString());
                item->setText(1, win::ToQString(description));
                return false;
            },
            ListeOperations);
    }
    // the dates whole, whatever the font
    ListeOperations->resizeColumnToContents(0);
    ListeOperations->setColumnWidth(0, std::max(75, ListeOperations->columnWidth(0) + 8));
    v->addWidget(ListeOperations);
    BtnFermer = new QPushButton(T("TvlConstFermer"), this);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(BtnFermer);
    v->addLayout(b);
    connect(BtnFermer, &QPushButton::clicked, this, &QDialog::accept);
    resize(480, 560);
}

void AfficherInformationsBase(QWidget* parent) {
    static QPointer<TFicheInformationBase> courante;
    delete courante.data();
    auto fiche = std::make_unique<TFicheInformationBase>(parent);
    courante = fiche.get();
    fiche->exec();
}

// ---------------------------------------------------------------- archive form

TFicheZipAb::TFicheZipAb() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("FicheZipAb");
    setFixedSize(280, 240);
    setAutoFillBackground(true);
    setStyleSheet("#FicheZipAb { background: #F4F4F0; border: 1px solid #7A7A7A; }");
    auto* v = new QVBoxLayout(this);
    Titre = Gras(QString(), this);
    Titre->setAlignment(Qt::AlignCenter);
    auto* image = new QLabel(this);
    image->setFixedSize(164, 103);
    image->setAlignment(Qt::AlignCenter);
    image->setObjectName("ImagePatience");
    static const QPixmap patience = ImagePatience();
    image->setPixmap(patience);
    ProgressBar1 = vcl::Child<QProgressBar>(this, "ProgressBar1");
    ProgressBar1->setTextVisible(false);
    v->addWidget(Titre);
    v->addWidget(image, 0, Qt::AlignHCenter);
    v->addWidget(ProgressBar1);
    if (QScreen* s = QApplication::primaryScreen()) move(s->geometry().center() - rect().center());
}

namespace {

// "Texte (*.ZIP)|*.ZIP" -> "Texte (*.ZIP)".
QString Filtre(const std::string& f) { return win::ToQString(f.substr(0, f.find('|'))); }

std::optional<std::string> Choix(const QString& chemin) {
    if (chemin.isEmpty()) return std::nullopt;
    return win::FromQString(chemin);
}

// The save dialog of an archive's name, with the four boxes of what goes with the base.
std::optional<ChoixNomArchive> ChoisirNomArchiveDialogue(const std::string& titre, const std::string& dossier, const std::string& filtre,
                                                         const std::string& nom) {
    QFileDialog d(QApplication::activeWindow(), win::ToQString(titre), win::ToQString(dossier), Filtre(filtre));
    d.setObjectName("DialogueNomArchive");
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.selectFile(win::ToQString(nom));
    auto* groupe = new QGroupBox(T("VclDlgsOptionsDeCompactage"), &d);
    auto* v = new QVBoxLayout(groupe);
    QCheckBox* cases[4];
    const char* cles[4] = {"VclDlgsAvecLesPhotos", "VclDlgsAvecLesLettresTypes", "VclDlgsAvecLesArchives", "VclDlgsAvecLesDocsJoints"};
    for (int i = 0; i < 4; ++i) v->addWidget(cases[i] = new QCheckBox(T(cles[i]), groupe));
    if (auto* g = qobject_cast<QGridLayout*>(d.layout())) g->addWidget(groupe, g->rowCount(), 0, 1, g->columnCount());
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    ChoixNomArchive c;
    c.Chemin = win::FromQString(d.selectedFiles().front());
    for (int i = 0; i < 4; ++i) c.Options[size_t(i)] = cases[i]->isChecked();
    return c;
}

// The archive written is said in the status area; a failure has shown its message.
void Archiver() {
    TravailArchivage.Resultat.clear();
    if (!ChoisirFichiersArchive(1, BaseChargee())) return;
    const bool ecrite = ExecuterArchivage(1);
    if (TEcranPrincipal* f = EcranPrincipal())
        f->AfficherEtat(ecrite ? T("FenEtatArchiveEcrite") + " " + win::ToQString(TravailArchivage.Archive) : T("FenEtatArchiveNonEcrite"));
}

void Restaurer() {
    if (!TraiterArchiveBase(0, BaseChargee()) || TravailArchivage.Resultat.empty()) return;
    if (BaseChargee() && !FermerBaseApresConfirmation()) return;
    OuvrirBase(TravailArchivage.Resultat, false);
}

} // namespace

void InstallerFenetresArchives() {
    CoquilleDonnees.ChoisirFichier = [](const std::string& titre, const std::string& dossier, const std::string& filtre) {
        return Choix(QFileDialog::getOpenFileName(QApplication::activeWindow(), win::ToQString(titre), win::ToQString(dossier), Filtre(filtre),
                                                  nullptr, QFileDialog::DontUseNativeDialog));
    };
    CoquilleDonnees.ChoisirEnregistrement = [](const std::string& titre, const std::string& dossier, const std::string& filtre,
                                                const std::string& nom) {
        return Choix(QFileDialog::getSaveFileName(QApplication::activeWindow(), win::ToQString(titre),
                                                  win::ToQString(nom.empty() ? dossier : nom), Filtre(filtre), nullptr,
                                                  QFileDialog::DontUseNativeDialog));
    };
    CoquilleDonnees.ChoisirNomArchive = ChoisirNomArchiveDialogue;
    TRegistreCoquille& r = RegistreCoquille();
    r.AjouterCommande({"CmdArchiverBase", "FenCmdArchiverBase", "MenuFichier", 20, 0, -1, 0, [](int32_t) { Archiver(); }, {}});
    r.AjouterCommande({"CmdRestaurerBase", "FenCmdRestaurerBase", "MenuFichier", 21, 0, -1, 0, [](int32_t) { Restaurer(); }, {}});
    r.AjouterCommande({"CmdInformationsBase", "FenCmdInformationsBase", "MenuFichier", 22, 0, -1, 0,
                       [](int32_t) { AfficherInformationsBase(QApplication::activeWindow()); }, [] { return BaseChargee(); }});
    r.AjouterCommande({"CmdBasesOuvertes", "FenCmdBasesOuvertes", "MenuFichier", 23, 0, -1, 0,
                       [](int32_t) { AfficherBasesOuvertes(QApplication::activeWindow()); }, [] { return BaseChargee(); }});
    r.AjouterCommande({"CmdInfosModeExclusif", "FenCmdInfosModeExclusif", kMenuAide, 10, 0, -1, 0,
                       [](int32_t) { AfficherInfosModeExclusif(QApplication::activeWindow()); }, {}});
    static std::unique_ptr<TFicheZipAb> fiche;
    static std::vector<QPointer<QWidget>> desactivees;
    CoquilleDonnees.MontrerProgression = [](const std::string& titre, int maximum) {
        fiche = std::make_unique<TFicheZipAb>();
        fiche->Titre->setText(win::ToQString(titre));
        fiche->ProgressBar1->setRange(0, std::max(1, maximum));
        fiche->ProgressBar1->setValue(0);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != fiche.get() && w->isVisible() && w->isEnabled()) {
                w->setEnabled(false);
                desactivees.emplace_back(w);
            }
        fiche->show();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    CoquilleDonnees.AvancerProgression = [] {
        if (!fiche) return;
        fiche->ProgressBar1->setValue(std::min(fiche->ProgressBar1->maximum(), fiche->ProgressBar1->value() + 1));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    CoquilleDonnees.CacherProgression = [] {
        for (QPointer<QWidget>& w : desactivees)
            if (w) w->setEnabled(true);
        desactivees.clear();
        fiche.reset();
    };
}

} // namespace tvl
