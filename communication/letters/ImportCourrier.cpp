/*
 * Turns letter files picked in a folder into registered letter templates. ImporterCourriers runs
 * the dialog, which lists only files that pass ListerFichiersCourrierValides, then hands the
 * folder and the selected names to ImporterFichiersCourrier. That loop settles a target name for
 * each file, copies or renames it when needed, registers it, and counts the outcome in a
 * BilanImportCourriers that TexteBilanImportCourriers turns into one message. Files picked in the
 * letter folder itself follow another path: they are registered in place and not copied.
 */
#include "communication/letters/ImportCourrier.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "basefile/OuvertureBase.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/DossiersCourrier.h"
#include "communication/letters/FichiersCourrier.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/ControlesPourDonnees.h"
#include "tables/communication/TvlLettreType.h"

namespace tvl {

namespace {

QString Q_ImportCourrier(const std::string& s) { return win::ToQString(s); }

// A place to start from in the drive list: its text and its folder.
struct LecteurCourrier {
    QString Texte;
    QString Dossier;
};

// What a user of this system calls his drives: his home folder, the root, and the volumes mounted
// where removable media and shares appear (/media, /run/media, /mnt).
std::vector<LecteurCourrier> ListerLecteursCourrier() {
    std::vector<LecteurCourrier> lecteurs;
    const QString personnel = QDir::homePath();
    // Home and root come first and unconditionally, so the list is not empty even when no volume
    // passes the test below.
    lecteurs.push_back({Q_ImportCourrier(TraduireCle("EcnImportCourrierLecteurPersonnel")) + " (" + personnel + ")", personnel});
    lecteurs.push_back({Q_ImportCourrier(TraduireCle("EcnImportCourrierLecteurRacine")) + " (/)", "/"});
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        const QString racine = v.rootPath();
        // The prefixes end with a slash so that "/mntdata" is not taken for a mount under "/mnt".
        // That is why "/mnt" itself needs its own comparison.
        if (!v.isValid() || !v.isReady() ||
            !(racine.startsWith("/media/") || racine.startsWith("/run/media/") || racine.startsWith("/mnt/") || racine == "/mnt"))
            continue;
        const QString nom = v.displayName().isEmpty() ? racine : v.displayName();
        // A volume without a name of its own shows its path once, instead of "/media/x
        // (/media/x)".
        lecteurs.push_back({nom == racine ? racine : nom + " (" + racine + ")", racine});
    }
    return lecteurs;
}

// The drive that holds the folder: the longest folder of the list it lies in.
int LecteurDuDossier(const std::vector<LecteurCourrier>& lecteurs, const QString& dossier) {
    // Both sides are cleaned before they are compared, so "/media/usb/" and "/media/usb/a/.." give
    // the same drive. A relative folder is resolved against the current directory.
    const QString chemin = QDir::cleanPath(QDir(dossier).absolutePath());
    int trouve = -1;
    qsizetype longueur = -1;
    for (size_t i = 0; i < lecteurs.size(); ++i) {
        const QString d = QDir::cleanPath(lecteurs[i].Dossier);
        // The added slash keeps "/media/usb2" out of "/media/usb". The root already ends with one,
        // and "//" would match nothing.
        const bool dedans = chemin == d || chemin.startsWith(d.endsWith('/') ? d : d + '/');
        // The root contains every absolute path, so the longest match has to win: for
        // "/media/usb/lettres", "/" has length 1 and "/media/usb" has length 10, and the second is
        // kept.
        if (dedans && d.size() > longueur) {
            trouve = static_cast<int>(i);
            longueur = d.size();
        }
    }
    return trouve;
}

// The dialog of the import: the drive chosen, the folder typed or given, its valid letter files to select.
class TFicheImportCourrier : public QDialog {
public:
    explicit TFicheImportCourrier(const std::string& dossier, QWidget* parent) : QDialog(parent) {
        setObjectName("FicheImportCourrier");
        setWindowTitle(Q_ImportCourrier(TraduireCle("EcnImportCourrierTitre")));
        resize(420, 380);
        PanelRepertoire = new QWidget(this);
        PanelRepertoire->setObjectName("PanelRepertoire");
        PanelRepertoire->setGeometry(0, 0, 420, 380);
        LabelMessage1 = new QLabel(Q_ImportCourrier(TraduireCle("EcnImportCourrierMessage")), PanelRepertoire);
        LabelMessage1->setObjectName("LabelMessage1");
        LabelMessage1->setWordWrap(true);
        LabelMessage1->setGeometry(8, 8, 404, 36);
        LabelLecteurs = new QLabel(Q_ImportCourrier(TraduireCle("EcnImportCourrierLecteur")), PanelRepertoire);
        LabelLecteurs->setObjectName("LabelLecteurs");
        LabelLecteurs->setGeometry(8, 48, 404, 18);
        DriveComboBoxLecteurs = new QComboBox(PanelRepertoire);
        DriveComboBoxLecteurs->setObjectName("DriveComboBoxLecteurs");
        DriveComboBoxLecteurs->setGeometry(8, 68, 404, 24);
        // The combo box is filled in the order of lecteurs_, so an index of one is an index of the
        // other. LecteurChange and SuivreLecteur depend on it.
        lecteurs_ = ListerLecteursCourrier();
        for (const LecteurCourrier& l : lecteurs_) DriveComboBoxLecteurs->addItem(l.Texte, l.Dossier);
        LabelRepertoires = new QLabel(Q_ImportCourrier(TraduireCle("EcnImportCourrierRepertoire")), PanelRepertoire);
        LabelRepertoires->setObjectName("LabelRepertoires");
        LabelRepertoires->setGeometry(8, 98, 404, 18);
        DirectoryListBoxRepertoires = new QLineEdit(PanelRepertoire);
        DirectoryListBoxRepertoires->setObjectName("DirectoryListBoxRepertoires");
        DirectoryListBoxRepertoires->setGeometry(8, 118, 404, 24);
        FileListBox1 = new QListWidget(PanelRepertoire);
        FileListBox1->setObjectName("FileListBox1");
        FileListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
        FileListBox1->setGeometry(8, 150, 404, 182);
        BtnOui = new QPushButton(Q_ImportCourrier(TraduireCle("EcnImportCourrierValider")), PanelRepertoire);
        BtnOui->setObjectName("BtnOui");
        BtnOui->setGeometry(236, 342, 84, 28);
        BtnAnnuler = new QPushButton(Q_ImportCourrier(TraduireCle("EcnImportCourrierAnnuler")), PanelRepertoire);
        BtnAnnuler->setObjectName("BtnAnnuler");
        BtnAnnuler->setGeometry(328, 342, 84, 28);
        connect(BtnOui, &QPushButton::clicked, this, &QDialog::accept);
        connect(BtnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
        connect(FileListBox1, &QListWidget::itemSelectionChanged, this, [this] { MettreAJourBouton(); });
        // editingFinished comes on Enter or when the field loses the focus, so the folder is not
        // read again at each key typed.
        connect(DirectoryListBoxRepertoires, &QLineEdit::editingFinished, this, [this] { Lister(); });
        connect(DriveComboBoxLecteurs, &QComboBox::activated, this, [this](int i) { LecteurChange(i); });
        // setText does not emit editingFinished, so the first listing is asked for explicitly. It
        // comes last because Lister uses the list, the combo box and the button.
        DirectoryListBoxRepertoires->setText(Q_ImportCourrier(dossier));
        Lister();
    }

    std::string Dossier() const {
        std::string d = win::FromQString(DirectoryListBoxRepertoires->text());
        // The import joins folder and name by plain concatenation, hence the final slash. An empty
        // field stays empty, otherwise it would become "/" and list the root.
        if (!d.empty() && d.back() != '/') d += '/';
        return d;
    }
    // Names come in the order of the list, not in the order of the clicks, so the import runs and
    // reports in that order.
    std::vector<std::string> Selection() const {
        std::vector<std::string> noms;
        for (int i = 0; i < FileListBox1->count(); ++i)
            if (FileListBox1->item(i)->isSelected()) noms.push_back(win::FromQString(FileListBox1->item(i)->text()));
        return noms;
    }

private:
    // Rebuilds the list from the folder field. Each way out updates the button, so a selection
    // from the previous folder cannot leave it enabled.
    void Lister() {
        FileListBox1->clear();
        SuivreLecteur();
        const std::string dossier = Dossier();
        // an empty list must not pass for a folder without letters
        if (!dossier.empty() && !DossierCourrierLisible(dossier)) {
            if (dossier != dernierRefus_)
                ControlesDonnees.AfficherMessage(TraduireCle("EcnImportCourrierDossierIllisible") + " " + dossier, TraduireCle("EcnImportCourrierTitre"));
            // Set on refusal and cleared by a readable folder, so a folder that was refused, then
            // left for a good one, is announced again if it is refused later.
            dernierRefus_ = dossier;
            MettreAJourBouton();
            return;
        }
        dernierRefus_.clear();
        for (const std::string& n : ListerFichiersCourrierValides(dossier)) FileListBox1->addItem(Q_ImportCourrier(n));
        MettreAJourBouton();
    }
    // The drive list shows the drive of the folder.
    void SuivreLecteur() {
        // The index can be -1 when no drive holds the folder; the combo box then shows no
        // selection.
        const int i = LecteurDuDossier(lecteurs_, DirectoryListBoxRepertoires->text());
        const QSignalBlocker silence(DriveComboBoxLecteurs);
        DriveComboBoxLecteurs->setCurrentIndex(i);
    }
    // A drive that cannot be opened keeps the folder, and the list goes back to its drive.
    void LecteurChange(int i) {
        if (i < 0 || static_cast<size_t>(i) >= lecteurs_.size()) return;
        const std::string racine = win::FromQString(lecteurs_[static_cast<size_t>(i)].Dossier);
        if (!DossierCourrierLisible(racine)) {
            ControlesDonnees.AfficherMessage(TraduireCle("EcnImportCourrierLecteurNonValide"), TraduireCle("EcnImportCourrierTitre"));
            // The folder field has not been touched yet, so following it puts the combo box back
            // on the previous drive.
            SuivreLecteur();
            return;
        }
        DirectoryListBoxRepertoires->setText(lecteurs_[static_cast<size_t>(i)].Dossier);
        Lister();
    }
    void MettreAJourBouton() { BtnOui->setEnabled(!FileListBox1->selectedItems().isEmpty()); }

    std::vector<LecteurCourrier> lecteurs_;
    // the folder last refused: pressing Enter again on it does not repeat the message
    std::string dernierRefus_;
    QWidget* PanelRepertoire;
    QLabel* LabelMessage1;
    QLabel* LabelLecteurs;
    QComboBox* DriveComboBoxLecteurs;
    QLabel* LabelRepertoires;
    QLineEdit* DirectoryListBoxRepertoires;
    QListWidget* FileListBox1;
    QPushButton* BtnOui;
    QPushButton* BtnAnnuler;
};

bool MemeDossierCourrier(const std::string& a, const std::string& b) {
    // canonicalPath resolves symbolic links, "." and "..", so the letter folder reached by another
    // route is still recognised and its files are not copied onto themselves.
    return QDir(Q_ImportCourrier(a)).canonicalPath() == QDir(Q_ImportCourrier(b)).canonicalPath();
}

} // namespace

bool DossierCourrierLisible(const std::string& dossier) {
    std::error_code ec;
    // Building the iterator opens the folder, which tests both existence and the right to read.
    // With the error code it does not throw on failure, and an empty folder gives no error.
    const std::filesystem::directory_iterator d(win::NativePath(dossier), ec);
    return !ec;
}

std::vector<std::string> ListerFichiersCourrierValides(const std::string& dossier) {
    std::vector<std::string> noms;
    // QDir takes an empty path for the current directory, whose files would be listed by mistake.
    if (dossier.empty()) return noms;
    const QDir d(Q_ImportCourrier(dossier));
    for (const QString& n : d.entryList(QDir::Files, QDir::Name)) {
        const std::string nom = win::FromQString(n);
        // A name must have something before its extension, so ".COU" alone (4 characters) is
        // dropped while "a.cou" (5) goes on. The cheap test on the name comes first and spares the
        // validity check for other files.
        if (nom.size() > 4 && QString::fromLatin1(nom.substr(nom.size() - 4).c_str()).compare(".COU", Qt::CaseInsensitive) == 0 &&
            EstFichierCourrierValide(win::FromQString(d.filePath(n))))
            noms.push_back(nom);
    }
    return noms;
}

// Each name ends as registered, failed, refused with a message, or merely counted as selected. One
// bad file does not stop the others. Both folders must end with a separator, since paths are made
// by concatenation.
BilanImportCourriers ImporterFichiersCourrier(const std::string& dossier, const std::vector<std::string>& noms, TTvlCourrier& document) {
    BilanImportCourriers bilan;
    const std::string courrier = RepertoireCourrier();
    // Without a letter folder nothing is counted, so Selectionnes stays 0 and the report text is
    // empty.
    if (courrier.empty()) return bilan;
    const bool surPlace = MemeDossierCourrier(dossier, courrier);
    for (const std::string& nom : noms) {
        // Counted before any test, so a name skipped just below still keeps the total from looking
        // fully registered.
        ++bilan.Selectionnes;
        // A name from the folder's listing, one level: nothing outside the two folders is touched.
        if (nom.find('/') != std::string::npos || nom.size() <= 4) continue;
        std::string base = nom.substr(0, nom.size() - 4);
        std::string cible = nom;
        // Short names apply only to copies: "Convocation.cou" has the base "Convocation" (11
        // characters), cut to "Convocat" and written as "Convocat.COU". A file already in the
        // letter folder keeps its full base.
        if (!surPlace && CourrierNomsCourts() && base.size() > 8) base = base.substr(0, 8);
        // A copy gets the ".COU" spelling in all cases. In place, a name that is already accepted
        // is kept, and only a refused one is rebuilt with that extension.
        if (!surPlace || !EstNomLettreTypeSur(cible)) cible = base + ".COU";
        std::string octets;
        // A name another template holds, its file missing, stays its own: the original restored
        // there would overwrite this letter. The template of the file's own label may take it back.
        if (!EstNomLettreTypeSur(cible) || !LireFichierEntier(surPlace ? courrier + nom : dossier + nom, octets) ||
            FichierLettreTypeNomme(cible, LireOctetsCourrier(octets, true).Entete.LibelleLettreType)) {
            ++bilan.Echecs;
            continue;
        }
        if (!surPlace) {
            bool existe = false;
            // Exclusive creation refuses a name already taken in the same step as it writes, so no
            // earlier existence check is needed.
            if (!CreerFichierExclusif(courrier + cible, octets, existe)) {
                ++bilan.Echecs;
                continue;
            }
        } else if (cible != nom) {
            // a file of the letter folder itself is registered under its own name, its extension
            // spelled as the program writes it
            if (FichierExisteDansDossier(courrier, cible) ||
                !QFile::rename(Q_ImportCourrier(courrier + nom), Q_ImportCourrier(courrier + cible))) {
                ++bilan.Echecs;
                continue;
            }
        }
        // Registration comes after the file is in place under its final name, since only that name
        // is passed on.
        if (EnregistrerLettreTypeImportee(cible, document)) {
            ++bilan.Enregistres;
        } else if (!document.DerniereErreur().empty()) {
            bilan.Refus.push_back(document.DerniereErreur());
            // the copy made above would stand in the way of the file once mended
            if (!surPlace) QFile::remove(Q_ImportCourrier(courrier + cible));
        }
    }
    return bilan;
}

std::string TexteBilanImportCourriers(const BilanImportCourriers& bilan) {
    if (bilan.Selectionnes == 0) return {};
    // With 5 selected and 5 registered the text ends with "5"; with 3 registered it ends with "3 /
    // 5"; with none, another sentence replaces the count. Details of failures are added only in
    // the last two cases.
    if (bilan.Enregistres == bilan.Selectionnes)
        return TraduireCle("EcnaffLettreTypeNombreDeFichierRecupere") + " " + std::to_string(bilan.Enregistres);
    std::string texte = bilan.Enregistres == 0
                            ? TraduireCle("EcnaffLettreTypePasDeFichierRecupere")
                            : TraduireCle("EcnaffLettreTypeNombreDeFichierRecupere") + " " + std::to_string(bilan.Enregistres) + " / " +
                                  std::to_string(bilan.Selectionnes);
    if (bilan.Echecs > 0) texte += " " + TraduireCle("EcnAffLettreTypeVerifiez");
    for (const std::string& refus : bilan.Refus) texte += "\n" + refus;
    return texte;
}

bool ImporterCourriers(const std::string& dossier, QWidget* parent) {
    TFicheImportCourrier fiche(dossier, parent);
    if (fiche.exec() != QDialog::Accepted) return false;
    // One document serves for all the files of the import. The dialog is still alive here, so its
    // folder and selection can be read after it closes.
    TTvlCourrier document(nullptr, true);
    const BilanImportCourriers bilan = ImporterFichiersCourrier(fiche.Dossier(), fiche.Selection(), document);
    const std::string texte = TexteBilanImportCourriers(bilan);
    if (!texte.empty()) ControlesDonnees.AfficherMessage(texte, TraduireCle("EcnImportCourrierTitre"));
    return bilan.Enregistres > 0;
}

void ImporterCourriersDuDossierCourrier() {
    // The folders are initialised first because RepertoireCourrier is read on the next line.
    InitialiserDossiersCourrier();
    ImporterCourriers(RepertoireCourrier(), nullptr);
}

void InitialiserImportCourrier() {
    RegistreCoquille().AjouterCommande({"CmdImporterCourrier", "EcnCmdImporterCourrier", kMenuEchanges, 90, 0, -1, 0,
                                        [](int32_t) { ImporterCourriersDuDossierCourrier(); },
                                        [] { return BaseChargee() && AdministrationEcrans.AccesModification(); }});
}

void FinaliserImportCourrier() {}

} // namespace tvl
