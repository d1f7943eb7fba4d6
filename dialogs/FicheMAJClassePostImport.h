#pragma once
// L'écran qui montre, élève par élève, les changements de classe et de groupe qu'une importation
// propose pour des élèves déjà connus : l'utilisateur choisit les élèves dont les changements sont
// appliqués, et rien n'est écrit dans la base avant sa validation. Les changements refusés à
// l'application (notes datées dans la période...) lui sont montrés et rendus à l'appelant.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/notes/ChangementsClasses.h"

class QTableWidget;

namespace tvl {

class TFicheMAJClassePostImport : public vcl::TForm {
public:
    // source : 0 le fichier du ministère, 1 un fichier texte, 2 l'emploi du temps, 3 GEP.
    explicit TFicheMAJClassePostImport(int source, QWidget* owner = nullptr);
    ~TFicheMAJClassePostImport() override;

    vcl::TLabel* LabelMessage;
    vcl::TLabel* Label2;
    QTableWidget* Liste;
    vcl::TButton* BtnToutSelectionner;
    vcl::TLabel* LabelToutSelectionner;
    vcl::TCheckBox* CBExtraire;
    vcl::TButton* BtnValider;
    vcl::TButton* BtnValiderPartiel;
    vcl::TButton* BtnAnnuler;

    // Le numéro d'enregistrement de la table des changements montré à la ligne de la liste (à partir de 0).
    uint32_t NumeroALaLigne(int ligne) const;
    // Les lignes de la liste, en texte : "[x] DURAND Paul", "Classe 4A | Classe 3B"...
    std::string TexteLigne(int ligne) const;
    // Les changements non appliqués lors de la validation, avec l'élève et la raison.
    const std::vector<ChangementNonApplique>& Refus() const { return refus_; }

    void Remplir();
    void BasculerLigne(int ligne);
    void ToutSelectionner();
    void Valider();

private:
    int source_;
    bool valide_ = false;
    std::vector<uint32_t> numeros_;
    std::vector<ChangementNonApplique> refus_;
    void MettreAJourSelection();
};

extern TFicheMAJClassePostImport* FicheMAJClassePostImport;

// Résout les lignes provisoires puis, s'il reste des changements, montre l'écran (modal, fermé par
// sa seule validation). 2 quand il ne reste rien, sinon 1. `nonAppliques` reçoit les lignes écartées
// à la résolution puis les changements refusés à l'application, pour le compte rendu de l'import.
int ConfirmerChangementsClasses(bool gep, int source, bool fichierTexte, std::vector<ChangementNonApplique>* nonAppliques = nullptr);

} // namespace tvl
