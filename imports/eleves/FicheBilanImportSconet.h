#pragma once
// The end-of-import report of the pupils extract: what the transfer created, updated, matched and
// refused, then every record it did not write, with its file and line. Nothing the import dropped
// goes unsaid. Its print button prints the report, followed by the pupils created and the base's
// pupils the extract no longer holds.
#include <string>
#include <vector>

#include "imports/common/ImpImportNouveauxEleves.h"
#include "imports/eleves/ImpBilanImportSconet.h"
#include "imports/eleves/BilanImportSconet.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QTableWidget;

namespace tvl {

class TFicheBilanImportSconet : public vcl::TForm {
public:
    explicit TFicheBilanImportSconet(TBilanImportSconet bilan, QWidget* owner = nullptr);
    ~TFicheBilanImportSconet() override;

    vcl::TLabel* LabelMessage;
    QTableWidget* Liste;  // the text, then the file and line of a record not written
    vcl::TButton* BtnImprimer;
    vcl::TButton* BtnFermer;

    // A row of the list as text: its columns joined by " | "; a section's title row is its title.
    std::string TexteLigne(int ligne) const;
    bool EstTitreSection(int ligne) const;
    // The rows as the list shows them, for the printout.
    std::vector<LigneBilanImprimee> LignesRapport() const;
    const TBilanImportSconet& Bilan() const { return bilan_; }

private:
    void Remplir();
    void Section(const char* cle);
    void Ligne(const std::string& texte, const std::string& source = {});
    void Compte(const char* cle, size_t n);

    TBilanImportSconet bilan_;
};

extern TFicheBilanImportSconet* FicheBilanImportSconet;

// The two lists that end the printout: the pupils this import created, and the current pupils of the base
// that the extract does not hold (neither created, updated nor found unchanged), both in name order,
// no deletion mark (this import deletes nobody).
ListesNouveauxEleves ListesBilanImportSconet(const TBilanImportSconet& bilan);

// The report shown modally; the previous opening's instance, still among the open forms, is freed
// first and the new one registered after its run.
void AfficherBilanImportSconet(const TBilanImportSconet& bilan);

} // namespace tvl
