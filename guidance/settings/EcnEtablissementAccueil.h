#pragma once
// The receiving establishments page of the guidance settings: for the establishment chosen, the
// languages it teaches and the orientations, specialities and options it offers, each ticked; the
// languages are edited here, the establishments in the list editor.
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TFicheEtablissementAccueil : public vcl::TForm {
public:
    explicit TFicheEtablissementAccueil(QWidget* owner = nullptr);
    ~TFicheEtablissementAccueil() override;

    TVyxPanel* PanelEtablissementAccueil;
    TVyxPanel* TitreEtab;
    TVyxSortedStringList* ListeEtablissementAccueil;
    TVyxPanel* TitreLV1;
    TVyxSortedStringList* ListeLV1;
    TVyxPanel* TitreOrientation;
    TVyxSortedStringList* ListeOrientation;
    TVyxPanel* TitreSpecialite;
    TVyxSortedStringList* ListeSpecialite;
    TVyxPanel* PanelOption;
    TVyxSortedStringList* ListeOptions;
    vcl::TButton* BtnSupprimerEtablissement;
    vcl::TButton* BtnSupprimerLangue;

    // The rows of each list, record numbers in display order: the establishment's items first.
    std::vector<uint32_t> Etablissements, Langues, Orientations, Specialites, Options;
    uint32_t EtablissementChoisi = 0, OrientationChoisie = 0, SpecialiteChoisie = 0;
    bool Modifiable = false;

    // The four ordered rows rebuilt for the choices (the establishments' as they are).
    void ReconstruireTables();
    void Actualiser();
    void ChoisirEtablissement(int ligne);
    void ChoisirOrientation(int ligne);
    void ChoisirSpecialite(int ligne);
    void SupprimerEtablissement();
    void SupprimerLangue(bool viderSelection);
    void MettreAJourTitreOptions();

private:
    void DeclarerListes();
    // One list's rows, the establishment's items first.
    void RemplirEtablissements();
    void RemplirLangues();
    void RemplirSpecialites();
    void RemplirOptions();
};

extern TFicheEtablissementAccueil* FicheEtablissementAccueil;

} // namespace tvl
