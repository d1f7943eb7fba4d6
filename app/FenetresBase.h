#pragma once
// The windows about the open bases: the list of open bases (adding and removing the bases worked on
// beside the main one), the notice about the exclusive-use mode, the information window about the
// open base, and the archive form shown while a base is packed or unpacked.
#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "basefile/MultiFichier.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QPlainTextEdit;

namespace tvl {

// The rows are the list's main base and the bases loaded beside it, each holding its base number.
class TFicheMultiBases : public QDialog {
public:
    TFicheMultiBases(TMultiFichier& liste, QWidget* parent = nullptr);
    std::function<std::string()> ChoisirFichier = [] { return std::string(); };
    // Opens the chosen file beside the main base; false when it could not be opened.
    std::function<bool(const std::string& chemin)> OuvrirAutreBase = [](const std::string&) { return false; };
    // Closes the base of that number (never the main base's, 0).
    std::function<bool(uint32_t numero)> FermerAutreBase = [this](uint32_t numero) {
        return TMultiFichier::EnleverBase(&liste_, numero) == TMultiFichier::kFait;
    };
    QTreeWidget* ListeBases;
    QPushButton *BtnAjouter, *BtnEnlever, *BtnFermer;
    QLabel* LabelNomBase;
    void Rafraichir();

private:
    void Ajouter();
    void Enlever();
    // The base numbers of the selected rows, but the main base's.
    std::vector<uint32_t> BasesSelectionnees() const;
    TMultiFichier& liste_;
};

// The list of the program's open bases, modal; an added base is opened beside the main one.
void AfficherBasesOuvertes(QWidget* parent = nullptr);

// The program runs in its HTTP variant (a start-up setting): the exclusive-mode notice says so.
extern bool ModeHttp;

class TFicheInfosModeExclusif : public QDialog {
public:
    explicit TFicheInfosModeExclusif(bool versionHttp, QWidget* parent = nullptr);
    QLabel* Labels[5];
    QPushButton* BtnFermer;
};
// Shows the notice modally and frees it.
void AfficherInfosModeExclusif(QWidget* parent = nullptr);

class TFicheInformationBase : public QDialog {
public:
    explicit TFicheInformationBase(QWidget* parent = nullptr);
    QLabel *LabelValeurBase, *LabelValeurVersion, *LabelValeurDate, *LabelValeurEmplacementTavelin;
    QPlainTextEdit *MemoStructuresFixes1, *MemoStructuresFixes2, *MemoStructuresVariables1, *MemoStructuresVariables2;
    QTreeWidget* ListeOperations;
    QPushButton* BtnFermer;
};
// Shows the information window modally and frees it.
void AfficherInformationsBase(QWidget* parent = nullptr);

// The archive form: borderless, centred, a caption and a bar; the other windows are disabled while
// it shows.
class TFicheZipAb : public QWidget {
public:
    TFicheZipAb();
    QLabel* Titre;
    QProgressBar* ProgressBar1;
};
// The basefile layer's archive form, from the shell's module start.
void InstallerFenetresArchives();

} // namespace tvl
