/*
 * Searches a drive for files matching a mask, lists them and opens the one chosen: a database, an
 * archive to restore or, in mode 1, a file to import. RechercherClick starts RechercheGenerale,
 * whose walk calls back to add rows and counts, and lets events through on the way. The window
 * therefore stays live inside its own handler: enCours_ blocks what must not overlap the walk, and
 * arret_ asks it to stop. The files found are held both as rows and in table_, which serves the
 * column sorts. OuvrirRechercheFichiers runs the dialog and registers it among the open forms.
 */
#include "dialogs/FicheRechercheFichiers.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>

#include "basefile/ArchivesBase.h"
#include "basefile/ChargementBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/ImportsPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/CrochetsReseau.h"

namespace tvl {

TRechercheFichiers* FicheRechercheFichiers = nullptr;

namespace {

QString T_FicheRechercheFichiers(const std::string& cle) { return win::ToQString(TraduireCle(cle)); }

struct GenreFicheRechercheFichiers {
    const char* Masque;
    const char* Cle;
};
// The order is that of the ComboRech entries, whose index reads this table directly. kGenreArchive
// must remain the position of the *.zip line.
constexpr GenreFicheRechercheFichiers kGenresFicheRechercheFichiers[] = {
    {"*.TVL", "EcnRechBaseTavelin"},
    {"*_ancien.TVL", "EcnRechCopiesSecours"},
    {"*.TVL.tmp", "EcnRechSauvegardesAuto"},
    {"*.zip", "EcnRechCompa"},
};
constexpr int kGenreArchive = 3;

// Des jours depuis le 30/12/1899, en heure locale, sous la forme date courte et heure longue.
QString TexteDateRechercheFichiers(double jours) {
    // The added 0.5 rounds to the nearest millisecond before truncation. 2.5 days give 216000000
    // ms, shown as 01/01/1900 12:00:00.
    const QDateTime d = QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addMSecs(qint64(jours * 86400000.0 + 0.5));
    return d.toString("dd/MM/yyyy HH:mm:ss");
}

// Adds a slash only where one is needed: "/" and "x.TVL" give "/x.TVL", "/media" gives
// "/media/x.TVL", and an empty folder gives the bare name.
std::string Joindre(const std::string& dossier, const std::string& nom) {
    return dossier.empty() || dossier.back() == '/' ? dossier + nom : dossier + "/" + nom;
}

} // namespace

TRechercheFichiers::TRechercheFichiers(int mode, QWidget* parent) : QDialog(parent), mode_(mode) {
    setObjectName("RechercheFichiers");
    setFixedSize(624, 440);
    GroupBox1 = vcl::Child<QGroupBox>(this, "GroupBox1")
            .Caption(TraduireCle(mode_ == 1 ? "EcnRechRechercherFichierApp" : "EcnRechRechercherFichier"))
            .Bounds(8, 4, 608, 88);
    vcl::Child<QLabel>(GroupBox1, "Label1")
            .Text(T_FicheRechercheFichiers("TvlConstNom") + " :")
            .Bounds(12, 26, 60, 20);
    EditNom = vcl::Child<QLineEdit>(GroupBox1, "EditNom").Bounds(76, 24, 180, 24);
    ComboRech = vcl::Child<QComboBox>(GroupBox1, "ComboRech").Bounds(266, 24, 330, 24);
    vcl::Child<QLabel>(GroupBox1, "Label3")
            .Caption(TraduireCle("EcnRechRechercherDans"))
            .Bounds(12, 58, 120, 20);
    Lecteur = vcl::Child<QComboBox>(GroupBox1, "Lecteur").Bounds(136, 56, 200, 24);
    for (const std::string& l : Lecteurs()) Lecteur->addItem(win::ToQString(l));
    Rechercher = vcl::Child<QPushButton>(GroupBox1, "Rechercher")
            .Caption(TraduireCle("EcnRechRechercher"))
            .Bounds(346, 54, 120, 28);
    Arreter = vcl::Child<QPushButton>(GroupBox1, "Arreter").Caption(TraduireCle("EcnRechArreter")).Bounds(476, 54, 120, 28);
    Arreter->setEnabled(false);

    vcl::Child<QLabel>(this, "Label4")
            .Caption(TraduireCle("EcnRechResultats"))
            .Bounds(8, 98, 300, 18);
    ListeRecherche = vcl::Child<QTreeWidget>(this, "ListeRecherche").Bounds(8, 118, 608, 236);
    ListeRecherche->setRootIsDecorated(false);
    ListeRecherche->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListeRecherche->setSelectionMode(QAbstractItemView::SingleSelection);
    ListeRecherche->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The last literal holds an accented letter as a single byte, so it goes through
    // win::ToQString; QString would read it as UTF-8.
    ListeRecherche->setHeaderLabels({"Nom", "Dans le dossier", "Taille", win::ToQString("Modifi\xE9")});
    ListeRecherche->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    // The 195 pixels set aside cover the two fixed columns, 70 + 105, and 20 more. With a list of
    // 608, 413 remain, shared as 137 and 275.
    const int reste = ListeRecherche->width() - 195;
    ListeRecherche->setColumnWidth(0, reste / 3);
    ListeRecherche->setColumnWidth(1, reste * 2 / 3);
    ListeRecherche->setColumnWidth(2, 70);
    ListeRecherche->setColumnWidth(3, 105);
    ListeRecherche->header()->setSectionsClickable(true);
    PanelTrouve = vcl::Child<QLabel>(this, "PanelTrouve").Bounds(8, 360, 608, 24);
    PanelTrouve->setAutoFillBackground(true);
    PanelTrouve->setStyleSheet("background: #FFFF80; padding-left: 4px;");
    OuvrirFichier = vcl::Child<QPushButton>(this, "OuvrirFichier").Bounds(8, 400, 240, 30);
    OuvrirFichier->setEnabled(false);
    Annuler = vcl::Child<QPushButton>(this, "Annuler").Caption(TraduireCle("TvlConstAnnuler")).Bounds(516, 400, 100, 30);

    connect(Rechercher, &QPushButton::clicked, this, [this] { RechercherClick(); });
    // The button just raises the flag; the walk reads it the next time it calls AvantDossier.
    connect(Arreter, &QPushButton::clicked, this, [this] { arret_ = true; });
    connect(Annuler, &QPushButton::clicked, this, [this] { reject(); });
    connect(OuvrirFichier, &QPushButton::clicked, this, [this] { OuvrirFichierClick(); });
    connect(ListeRecherche, &QTreeWidget::itemDoubleClicked, this, [this] {
        // A double click follows the state of the button, so a file judged not openable is not
        // opened this way either.
        if (OuvrirFichier->isEnabled()) OuvrirFichierClick();
    });
    // un appui dans la liste arrête un parcours, même sur la ligne déjà sélectionnée
    connect(ListeRecherche, &QTreeWidget::itemPressed, this, [this] { arret_ = true; });
    connect(ListeRecherche, &QTreeWidget::itemSelectionChanged, this, [this] { ListeRechercheClick(); });
    connect(ListeRecherche->header(), &QHeaderView::sectionClicked, this, [this](int c) { ListeRechercheColumnClick(c); });
    // textEdited fires on typing and not on setText, so the masks written by the code do not pass
    // through here. An empty mask or a running walk keeps Rechercher disabled.
    connect(EditNom, &QLineEdit::textEdited, this, [this] {
        OuvrirFichier->setEnabled(false);
        Rechercher->setEnabled(!EditNom->text().isEmpty() && !enCours_);
        AfficheLeTitre();
    });
    connect(Lecteur, &QComboBox::currentIndexChanged, this, [this] { AfficheLeTitre(); });

    // ce que pose FormShow
    if (mode_ == 1) {
        EditNom->setText("*.app");
        ComboRech->hide();
        OuvrirFichier->setText(T_FicheRechercheFichiers("EcnRechOuvrirFichierApp"));
    } else {
        for (const GenreFicheRechercheFichiers& g : kGenresFicheRechercheFichiers) ComboRech->addItem(QString(g.Masque) + " " + T_FicheRechercheFichiers(g.Cle));
        // Set before the signal is connected, so ComboRechChange does not run during construction.
        ComboRech->setCurrentIndex(0);
        EditNom->setText(kGenresFicheRechercheFichiers[0].Masque);
        OuvrirFichier->setText(T_FicheRechercheFichiers("EcnRechOuvrirFichier"));
        connect(ComboRech, &QComboBox::currentIndexChanged, this, [this] { ComboRechChange(); });
    }
    AfficheLeTitre();
    if (QScreen* s = QApplication::primaryScreen()) move(s->geometry().center() - rect().center());
}

// "/" stays first, and so is the default drive; the other mounted roots follow, sorted and without
// duplicates. Volumes "/media/b", "/" and "/media/a" give "/", "/media/a", "/media/b".
std::vector<std::string> TRechercheFichiers::Lecteurs() {
    std::vector<std::string> r{"/"};
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
        if (!s.isValid() || !s.isReady()) continue;
        const std::string racine = win::FromQString(s.rootPath());
        if (std::find(r.begin(), r.end(), racine) == r.end()) r.push_back(racine);
    }
    std::sort(r.begin() + 1, r.end());
    return r;
}

void TRechercheFichiers::AfficheLeTitre() {
    const QString racine = Lecteur->currentText();
    setWindowTitle(T_FicheRechercheFichiers(mode_ == 1 ? "EcnRechCaptionApp" : "EcnRechCaption") + " " + racine + (racine.endsWith('/') ? "" : "/") +
                   EditNom->text());
}

void TRechercheFichiers::ComboRechChange() {
    // currentIndex is -1 when nothing is selected; the clamp then falls back on the first type and
    // keeps the index inside the table.
    const int genre = std::clamp(ComboRech->currentIndex(), 0, 3);
    EditNom->clear();
    EditNom->setText(kGenresFicheRechercheFichiers[genre].Masque);
    OuvrirFichier->setText(T_FicheRechercheFichiers(genre == kGenreArchive ? "EcnRechDecompa" : "EcnRechOuvrirFichier"));
    // OuvrirFichierClick chooses between archive and database from the combo, so a change of type
    // withdraws the button for the row selected under the former one.
    OuvrirFichier->setEnabled(false);
    Rechercher->setEnabled(!enCours_);
    AfficheLeTitre();
}

void TRechercheFichiers::RechercherClick() {
    // The walk lets events through; a second search started from them would empty the list and
    // table_ under the first.
    if (enCours_) return;
    // The completed mask goes back into the field, because the title and RechercheGenerale both
    // read it there.
    EditNom->setText(win::ToQString(CompleterMasque(win::FromQString(EditNom->text()))));
    AfficheLeTitre();
    Arreter->setEnabled(true);
    // Escape and the close box remain active during the walk; reject deals with them.
    Annuler->setEnabled(false);
    OuvrirFichier->setEnabled(false);
    arret_ = false;
    RechercheGenerale(win::FromQString(Lecteur->currentText()));
}

void TRechercheFichiers::AfficherCompteurs(const char* cle) {
    PanelTrouve->setText(QString::number(fichiers_) + " " + T_FicheRechercheFichiers("EcnRechFichiersTrouves") + " " + QString::number(dossiers_) +
                         " " + T_FicheRechercheFichiers(cle));
}

void TRechercheFichiers::RechercheGenerale(const std::string& racine) {
    enCours_ = true;
    table_.Vider();
    ListeRecherche->clear();
    Rechercher->setEnabled(false);
    // Rows are placed by name as they arrive, and this automatic sort is switched off once the
    // walk is over.
    ListeRecherche->setSortingEnabled(true);
    ListeRecherche->sortByColumn(0, Qt::AscendingOrder);
    fichiers_ = dossiers_ = 0;
    // Le parcours appartient à l'appelant : les événements qu'il laisse passer peuvent fermer et libérer
    // cette fenêtre.
    QPointer<TRechercheFichiers> vivant(this);
    TParcoursRecherche p;
    p.Masque = win::FromQString(EditNom->text());
    // Events are processed here, at the walk's request. The guarded pointer is tested before
    // arret_, since the window may have been freed by one of them; false asks the walk to stop.
    p.AvantDossier = [vivant] {
        QApplication::processEvents();
        return vivant && !vivant->arret_;
    };
    // p is captured by reference, which holds because the callbacks serve during Parcourir, while
    // p is still on the stack. The counts shown are copied from it.
    p.Trouve = [this, &p](const FichierTrouve& f) {
        AjouterUnFichierALaListe(f, false);
        table_.Ajouter(f);
        fichiers_ = p.Fichiers;
        AfficherCompteurs("EcnRechDossiersParcourus");
    };
    p.DossierParcouru = [this, &p] {
        fichiers_ = p.Fichiers;
        dossiers_ = p.Dossiers;
        AfficherCompteurs("EcnRechDossiersParcourus");
    };
    p.Parcourir(racine);
    // If the window has gone, no member may be touched any more, not even to reset enCours_.
    if (!vivant) return;
    // les lignes restent dans l'ordre de leurs noms ; un clic sur un titre de colonne trie la table de travail
    ListeRecherche->setSortingEnabled(false);
    ListeRecherche->header()->setSectionsClickable(true);
    enCours_ = false;
    Annuler->setEnabled(true);
    Arreter->setEnabled(false);
    Rechercher->setEnabled(!EditNom->text().isEmpty());
    if (p.Arrete) AfficherCompteurs("EcnRechDossiersParcourusStop");
}

// apresTri reaches TexteTaille alone; the other cells are written the same way for a first listing
// and a sorted one.
void TRechercheFichiers::AjouterUnFichierALaListe(const FichierTrouve& f, bool apresTri) {
    auto* item = new QTreeWidgetItem;
    item->setText(0, win::ToQString(f.Nom));
    item->setText(1, win::ToQString(f.Dossier));
    item->setText(2, win::ToQString(TexteTaille(f.Taille, apresTri)));
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(3, TexteDateRechercheFichiers(f.Date));
    // Built at the first call and kept, rather than made again for each row.
    static QFileIconProvider icones;
    item->setIcon(0, icones.icon(QFileInfo(win::ToQString(Joindre(f.Dossier, f.Nom)))));
    ListeRecherche->addTopLevelItem(item);
}

// The path is rebuilt from the texts of columns 1 and 0, so those cells must hold the exact folder
// and name, without any formatting.
std::string TRechercheFichiers::CheminSelectionne() const {
    const QList<QTreeWidgetItem*> s = ListeRecherche->selectedItems();
    if (s.isEmpty()) return {};
    return Joindre(win::FromQString(s.front()->text(1)), win::FromQString(s.front()->text(0)));
}

void TRechercheFichiers::ListeRechercheClick() {
    arret_ = true;
    const std::string chemin = CheminSelectionne();
    // An emptied selection ends here and leaves OuvrirFichier as it was, so the methods that clear
    // the list disable the button themselves.
    if (chemin.empty()) return;
    const bool ouvrable = FichierOuvrableRecherche(chemin, mode_ == 1);
    OuvrirFichier->setEnabled(ouvrable);
    if (!ouvrable) return;
    std::string legende;
    switch (LireLegendeFichier(chemin, mode_ == 1, legende)) {
    // The legend replaces the drive and mask in the title until AfficheLeTitre runs again.
    case LectureLegende::Legende: setWindowTitle(win::ToQString(legende)); break;
    case LectureLegende::FormatInconnu:
        EchecChargement = true;
        ControlesDonnees.AfficherMessage(TraduireCle("EcnRechFormatInconnu"), {});
        break;
    case LectureLegende::Inchangee: break;
    }
}

void TRechercheFichiers::ListeRechercheColumnClick(int colonne) {
    // Refused during a walk, while table_ is still being filled.
    if (enCours_ || colonne < 0 || colonne > 3) return;
    OuvrirFichier->setEnabled(false);
    // With Qt's sorting on, the rows would be ordered by their displayed text as they are added;
    // the order given by Trier has to stand.
    ListeRecherche->setSortingEnabled(false);
    ListeRecherche->header()->setSectionsClickable(true);
    ListeRecherche->clear();
    for (const FichierTrouve& f : table_.Trier(colonne)) AjouterUnFichierALaListe(f, true);
}

void TRechercheFichiers::SupprimerSelection() {
    const QList<QTreeWidgetItem*> s = ListeRecherche->selectedItems();
    if (s.isEmpty()) return;
    QTreeWidgetItem* ligne = s.front();
    const std::string dossier = win::FromQString(ligne->text(1)), nom = win::FromQString(ligne->text(0));
    const std::string chemin = Joindre(dossier, nom);
    if (!ControlesDonnees.DemanderConfirmation(TraduireCle("EcnRechEcraser") + "\r" + chemin)) return;
    // The disk comes first: if the removal fails, the row and table_ are left as they were and
    // still match.
    if (std::remove(win::NativePath(chemin).c_str()) != 0) return;
    // la ligne quitte aussi la table de travail, pour qu'un tri ultérieur ne ramène pas le fichier
    table_.Supprimer(dossier, nom);
    // Deleting a QTreeWidgetItem also takes it out of its list.
    delete ligne;
    OuvrirFichier->setEnabled(false);
}

void TRechercheFichiers::keyPressEvent(QKeyEvent* e) {
    // During a walk the key goes to the base class and no file is removed.
    if (e->key() == Qt::Key_Delete && !enCours_) {
        SupprimerSelection();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Reached by Annuler, Escape and the close box. A call during a walk asks for the stop; another
// one after its end closes the dialog.
void TRechercheFichiers::reject() {
    // un parcours tourne dans les gestionnaires de cette fenêtre : il s'arrête, la fenêtre reste
    if (enCours_) {
        arret_ = true;
        return;
    }
    QDialog::reject();
}

void TRechercheFichiers::OuvrirFichierClick() {
    const std::string chemin = CheminSelectionne();
    if (chemin.empty()) return;
    if (mode_ == 1) {
        if (!ImportsEcrans.ImportAppreciationsOffert()) return;
        ImportsEcrans.ImporterFichierAppreciations(chemin);
        // In mode 1 the dialog stays open after the import, and this button then reads as a close
        // button.
        Annuler->setText(T_FicheRechercheFichiers("EcnRechFermer"));
        return;
    }
    if (ComboRech->currentIndex() == kGenreArchive) {
        // Cleared first, so that a path left by an earlier restoration cannot be taken for the
        // result of this one.
        TravailArchivage.Resultat.clear();
        {
            // la restauration emprunte les dialogues de la coquille : ce qu'ils tenaient revient à toute sortie
            std::function<void()> remettre = CoquilleEcrans.MemoriserDialogues();
            // The destructor runs on an early return, an exception or the normal end of the block,
            // so the dialogs are back before OuvrirBase is called. The function may be empty,
            // hence the test.
            struct TRemise {
                std::function<void()>& r;
                ~TRemise() {
                    if (r) r();
                }
            } remise{remettre};
            // ExecuterArchivage runs only once a base has been chosen; giving up either step
            // leaves the search open.
            if (!ChoisirBaseDecompactee(chemin) || !ExecuterArchivage(0)) return;
        }
        if (TravailArchivage.Resultat.empty()) return;
        CoquilleEcrans.MasquerLogo();
        OuvrirBase(TravailArchivage.Resultat, false);
    } else {
        OuvrirBase(chemin, false);
    }
    // The dialog closes only with a base loaded; otherwise it stays open and another file can be
    // chosen.
    if (BaseChargee()) {
        CoquilleEcrans.MasquerLogo();
        accept();
    }
}

void OuvrirRechercheFichiers(int mode, QWidget* parent) {
    if (FicheRechercheFichiers && DesinscrireFicheOuverte(FicheRechercheFichiers)) delete FicheRechercheFichiers;
    FicheRechercheFichiers = new TRechercheFichiers(mode, parent);
    // libérée entre-temps avec son parent : il ne reste rien à remettre
    QPointer<TRechercheFichiers> fiche(FicheRechercheFichiers);
    // une ouverture ou une restauration qui échoue le dit ; rien ne sort par la boucle d'événements
    try {
        fiche->exec();
    } catch (const std::exception& e) {
        ControlesDonnees.AfficherMessage(e.what(), {});
    }
    // A QPointer turns null when its object dies but the plain global does not, so it is cleared
    // by hand.
    if (!fiche) {
        FicheRechercheFichiers = nullptr;
        return;
    }
    InscrireFicheOuverte(fiche.data(), &FicheRechercheFichiers);
}

void InitialiserFicheRechercheFichiers() {
    TRegistreCoquille& r = RegistreCoquille();
    // activeWindow is null when no window of the application is active; the dialog then has no
    // parent.
    r.AjouterCommande({"CmdRechercherBase", "FenCmdRechercherBase", "MenuFichier", 30, 0, -1, 0,
                       [](int32_t) { OuvrirRechercheFichiers(0, QApplication::activeWindow()); }, {}});
    // la recherche d'un fichier d'appréciations n'a de commande qu'avec son import : le dossier des
    // imports l'inscrit avec lui (OuvrirRechercheFichiers(1, ...))
}

void FinaliserFicheRechercheFichiers() {
    ImportsEcrans = {};
    // A default-built object supplies the initial hooks. The two that this dialog calls are put
    // back; the other members of CoquilleEcrans keep their current values.
    const CoquillePourEcrans d;
    CoquilleEcrans.MasquerLogo = d.MasquerLogo;
    CoquilleEcrans.MemoriserDialogues = d.MemoriserDialogues;
}

} // namespace tvl
