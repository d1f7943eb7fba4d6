#pragma once
// The printout of the class results graphs (bar, radar, gap): what to print (a
// pupil, a class or a comparison at a time), each graph's pages previewed one at a time in the
// window's own panel, the current graph's pages or the whole choice printed, the whole choice in a
// single job. Each page is a report of its own whose detail band draws the page
// (DessinPagesPrGraphe.h). Modal, created at each opening and then registered as an open form.
#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tvl {

class TPagePrGraphe;
class GardeDonneesGrapheEcran;
struct TablesPrGraphe;

// Why the graphs shown cannot be printed (the evolution graph; a gap graph unless one pupil, or no
// pupil and one class, is selected); empty when they can.
std::string RefusImpressionGraphe();

class TFichePrGraphe : public vcl::TForm {
public:
    TFichePrGraphe();
    ~TFichePrGraphe() override;

    QPushButton* BtnValider;
    QPushButton* BtnAnnuler;
    QPushButton* BitImprimerPageEnCours;
    QPushButton* BtnConfig;  // hidden: the printer's own setup
    QLabel* PanelTitre;
    QTabWidget* OngletParametres;
    QLabel* PanelPreview;
    QLabel* LabelGrapheEnCours;
    QPushButton* BtnPrecedent;
    QPushButton* BtnSuivant;
    QPushButton* BtnPagePrecedente;
    QPushButton* BtnPageSuivante;
    QLabel* LabelPage;
    QLabel* TitreDePage;
    QPlainTextEdit* PiedDePage;
    QComboBox* ComboPolice;
    QComboBox* ComboImprimante;
    std::vector<QRadioButton*> Choix;  // the seven choices, by tag 0 to 6
    QCheckBox* CheckBoxAjouterIdentite;
    QCheckBox* CheckBoxNoteClasse;
    QLabel* LabelParEleve;
    QLabel* LabelParClasse;
    QLabel* LabelComparaison;

    int NumeroGraphe = 1;
    int NombreGraphes = 0;
    int NumeroPage = 0;
    std::vector<std::unique_ptr<TPagePrGraphe>> Pages;

    // The number of graphs of the choice of that tag (0 to 6).
    int DefinirChoix(int tag);
    void ConstruireGrapheCourant();
    // The same under the wait window, for a change of choice or of graph.
    void ConstruireGrapheCourantPatience();
    void ActualiserNavigation();
    void AfficherPage(int index);
    // The page's image as the preview shows it.
    QImage ImagePage(int index) const;
    // Every graph of the choice in one job on the printer chosen; false when none can be opened or
    // nothing was printed.
    bool ImprimerTousLesGraphes();
    bool ImprimerPageEnCours();
    // The pages freed and the graphs view's own data built again.
    void RendreDonneesEcran();

private:
    void InitialiserChoix();
    void RemplirPolices();
    void RemplirImprimantes();
    void ConfigurerImprimante();
    bool ImprimerPages(QPrinter& imprimante, bool tousLesGraphes);
    std::unique_ptr<GardeDonneesGrapheEcran> garde_;
    std::unique_ptr<TablesPrGraphe> tables_;
};

extern TFichePrGraphe* FichePrGraphe;

// From the print command of the graphs view: the refusal's message, or the window shown modally.
int OuvrirImpressionGraphes();

} // namespace tvl
