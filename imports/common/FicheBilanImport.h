#pragma once
// The end-of-import report: what the import created, updated, matched and refused, each line's outcome
// when it follows its lines, the records made on the way, then every record it did not write, with its
// file and line. Nothing the import dropped goes unsaid. Its print button prints the report, followed
// by the pupils created and the base's pupils the import no longer holds.
#include <string>
#include <vector>

#include "imports/common/BilanImport.h"
#include "imports/common/ImpBilanImport.h"
#include "imports/common/ImpImportNouveauxEleves.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QTableWidget;

namespace tvl {

class TFicheBilanImport : public vcl::TForm {
public:
    // The title's key: the pupils import's when none is given.
    explicit TFicheBilanImport(TBilanImport bilan, QWidget* owner = nullptr, const char* cleTitre = nullptr);
    ~TFicheBilanImport() override;

    vcl::TLabel* LabelMessage;
    QTableWidget* Liste;  // the text, then the file and line it comes from
    vcl::TButton* BtnImprimer;
    vcl::TButton* BtnFermer;

    // A row of the list as text: its columns joined by " | "; a section's title row is its title.
    std::string TexteLigne(int ligne) const;
    bool EstTitreSection(int ligne) const;
    // The rows as the list shows them, for the printout.
    std::vector<LigneBilanImprimee> LignesRapport() const;
    const TBilanImport& Bilan() const { return bilan_; }

private:
    void Remplir();

    TBilanImport bilan_;
    const char* cleTitre_;
};

extern TFicheBilanImport* FicheBilanImport;

// The two lists that end the printout: the pupils this import created, and the current pupils of the base
// that the import does not hold (neither created, updated nor found unchanged), both in name order,
// no deletion mark (no import deletes anybody).
ListesNouveauxEleves ListesBilanImport(const TBilanImport& bilan);

// The report shown modally; the previous opening's instance, still among the open forms, is freed
// first and the new one registered after its run.
void AfficherBilanImport(const TBilanImport& bilan, const char* cleTitre = nullptr);

} // namespace tvl
