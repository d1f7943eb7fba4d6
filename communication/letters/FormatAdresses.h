#pragma once
// Whether letters to guardians always write the country, or only when it differs from a default one.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QString>
#include <cstdint>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

// Names of countries are cut to this many characters, as the countries table keeps them.
constexpr int kLongueurNomPays = 30;

// "Paramétrage des rubriques de courrier": a choice between two radio buttons and the default
// country, validated only when the country named exists.
class TFicheParametrageLettreType : public vcl::TForm {
public:
    TFicheParametrageLettreType();
    // The dialog set from a country name; empty: the country is always written.
    void InitialiserFormatAdresses(const QString& pays);
    // The combo's text, cut to 30 characters, when the default country is chosen; empty otherwise.
    QString LirePaysParDefautSaisi() const;

    QGroupBox* GroupBox1;
    QLabel* LabelText;
    QRadioButton* BRPreciserPaysSiDiferent;  // tag 1
    QRadioButton* RBTjrsPreciserPays;        // tag 2
    QComboBox* ComboBoxPays;
    vcl::TButton* BtnValider;
    vcl::TButton* BtnAnnuler;

private:
    void ChoixModifie(int tag);
    void ActualiserValider();
};

// An empty first line, then every country's name in name order.
void RemplirComboPays(QComboBox* combo);

// Shows the dialog for the default country's name (empty: always written) and gives back the new one;
// cancelled, the name is left as it was.
void ParametrerFormatAdresses(QString& pays);

// The conversion the editor's settings button makes around the dialog: the stored ident to a name
// (an ident whose country is gone reads as none), the name chosen back to an ident (0: none).
QString NomPaysParDefaut(uint32_t ident);
uint32_t IdentPaysParDefaut(const QString& nom);
// The whole of that button: PaysParDefautLettres through the dialog. True when the user validated.
bool ParametrerPaysParDefautLettres();

// The rule of the guardian's country in letters: written unless a default country is stored, exists,
// and has exactly that name (case included).
bool PaysResponsableAEcrire(const QString& paysDuResponsable);

} // namespace tvl
