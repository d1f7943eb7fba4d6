#pragma once
// The outcome of an import of the older administrative database with its new-pupils option: on the
// left the new pupils the import created, on the right the pupils of the base its files no longer
// hold. The user may put the new pupils in the extraction, mark pupils of the right list for
// deletion (never one with school data) and print both lists; nothing is changed in the base
// before the close button. Closing the window by its close box neither extracts nor deletes.
//
// Entry point for the import: MettreAJourElevesApresImportGEP(new pupils, ElevesHorsGEP), called
// when the import created pupils or the set of base pupils not met in its files is not empty.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/personnes/MiseAJourElevesGEP.h"

class QTableWidget;

namespace tvl {

class TFicheMAJElevesPostImportGEP : public vcl::TForm {
public:
    // `nouveaux`: the import's new pupils (its staging store of new pupils), shown in name order;
    // `elevesHorsGEP`: the import's set of pupil Idents not met in its files, which the close
    // button empties of the pupils marked.
    TFicheMAJElevesPostImportGEP(std::vector<NouvelEleveGEP> nouveaux, LongSet& elevesHorsGEP, QWidget* owner = nullptr);
    ~TFicheMAJElevesPostImportGEP() override;

    vcl::TLabel* Label1;
    vcl::TLabel* Label2;
    vcl::TLabel* Label3;
    vcl::TLabel* Label4;
    vcl::TLabel* Label5;
    vcl::TLabel* TitreNouveaux;
    vcl::TLabel* TitreAnciens;
    QTableWidget* ListeNouveauxEleves;
    QTableWidget* ListeAnciensEleves;
    vcl::TCheckBox* CBExtraire;
    vcl::TLabel* PanelElevesEnRouge;
    vcl::TButton* BtnSupprimer;
    vcl::TButton* BtnImprimer;
    vcl::TButton* BtnValider;

    const std::vector<NouvelEleveGEP>& Nouveaux() const { return nouveaux_; }
    const std::vector<AncienEleveGEP>& Anciens() const { return anciens_; }
    bool AnciensElevesAvecDonnees() const { return avecDonnees_; }
    bool EstASupprimer(size_t ligne) const;
    // Pupils marked (record numbers), in the order of the right list.
    std::vector<uint32_t> ElevesASupprimer() const;

    // The right list's mark of a row flipped; a pupil with school data cannot be marked.
    void BasculerMarque(int ligne);
    // The deletion button: unmarks all when some are marked, else marks all without school data.
    void BtnSupprimerClick();
    void BtnImprimerClick();
    void BtnValiderClick();
    // The pupils kept at the close because of their data.
    const std::vector<uint32_t>& Gardes() const { return gardes_; }

private:
    void Peindre();
    std::vector<NouvelEleveGEP> nouveaux_;
    LongSet& elevesHorsGEP_;
    std::vector<AncienEleveGEP> anciens_;
    std::vector<bool> marques_;
    bool avecDonnees_ = false;
    std::vector<uint32_t> gardes_;
};

extern TFicheMAJElevesPostImportGEP* FicheMAJElevesPostImportGEP;

// The screen opened modally; the previous call's instance, still registered as an open form, is
// freed first and the new one registered after its run. 1 after the close button.
int MettreAJourElevesApresImportGEP(std::vector<NouvelEleveGEP> nouveaux, LongSet& elevesHorsGEP);

} // namespace tvl
