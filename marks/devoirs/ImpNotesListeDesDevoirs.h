#pragma once
// The printout of the tests list: one line per test of the source chosen on the panel (the list's
// selection, its rows, or every test the user may print), its teacher (or, for a teacher who is head
// teacher of no class, whether it was imported), class or group, subject, dates, periods, optional
// kind, comment, marks statistics, coefficient and state. It takes its request and rows from the
// list screen, which opens it from the print command.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "marks/devoirs/TvlLstDevoir.h"
#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLImprimante;

struct DemandeImpListeDevoirs {
    std::string Periode;             // the text the period chooser shows
    bool ColonneImporte = false;     // the imported column in place of the teacher's
    std::array<uint32_t, 3> Nombres{};  // selection, rows of the list, every test
    std::function<std::vector<LigneImpressionDevoir>(SourceImpressionDevoirs)> Lignes;
    // After the rows were taken: the list shown again.
    std::function<void()> Actualiser;
};

// One line of the work table the report reads.
struct TypeLigneListeDevoirs {
    uint32_t Numero;
    ShortString<100> Professeur;
    uint32_t CouleurProfesseur;
    ShortString<100> Classe;
    uint32_t CouleurClasse;
    ShortString<100> Matiere, SousMatiere;
    ShortString<20> DateCreation, Date;
    ShortString<10> Periode1, Periode2;
    ShortString<5> Facultatif;
    ShortString<20> Commentaire;
    ShortString<5> Moyenne, Haute, Basse, Mediane, Coefficient, Etat;
    uint8_t Verrouille, Importe;
};

class TFicheImpNotesListeDesDevoirs : public vcl::TForm {
public:
    explicit TFicheImpNotesListeDesDevoirs(DemandeImpListeDevoirs demande, QWidget* owner = nullptr);
    ~TFicheImpNotesListeDesDevoirs() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    // Buttons 1 (preview), 2 (print) and the PDF's; true when the report says it printed.
    bool Imprimer(bool apercu);

    // What the last run did and the titles of the columns it printed (for the tests).
    ResultatPassage DernierPassage;
    std::vector<std::string> TitresColonnes;

private:
    void Remplir();
    void Dessiner(int colonne, TQRVCLBande& b, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);
    DemandeImpListeDevoirs demande_;
    TLignesImpression<TypeLigneListeDevoirs> lignes_;
};

// Opens the form on that request, modal.
bool OuvrirImpressionListeDevoirs(DemandeImpListeDevoirs demande);

void InitialiserImpNotesListeDesDevoirs();
void FinaliserImpNotesListeDesDevoirs();

} // namespace tvl
