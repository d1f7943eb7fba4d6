#pragma once
// The frame of a letter written for a free mail merge instead of a chosen template: the letter
// frame with a button of the merge fields of its recipients' category, and a save that records the
// letter as a new template.
#include "communication/letters/CadreTexteRiche.h"

namespace tvl {

class TCadrePublipostageLibre : public TCadreTexteRiche {
public:
    explicit TCadrePublipostageLibre(QWidget* parent = nullptr);
    // The scratch template made by InitialiserCourrier goes with the frame.
    ~TCadrePublipostageLibre() override;

    // The letter, then a scratch template of an empty label that holds the category meanwhile.
    void InitialiserCourrier(uint8_t categorie) override;
    // The label cleaned of the characters a file name may not hold; a template of that label made,
    // then its file written, or the template deleted again with a message. True when both were done.
    bool EnregistrerLettreType(std::string& libelle, uint8_t categorie) override;

    QToolButton* VyxSBInsererRubrique = nullptr;

private:
    void OuvrirMenu();
    bool brouillon_ = false;
};

// The label without " * , / : < > ? \ | ~, cut to 24 characters.
std::string NettoyerLibelleLettre(const std::string& libelle);

} // namespace tvl
