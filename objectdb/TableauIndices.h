#pragma once
// Tableau extensible de valeurs 32 bits non signées, rangé par pas fixes : la façon dont les listes
// d'enregistrements passent de routine en routine. Positions de 1 à NombreElements().
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Serialisation.h"
#include "foundation/Trace.h"

namespace tvl {

class TTableauIndices : public TCustomTracable, public ISerializable {
    TVL_CLASSE(TTableauIndices)
public:
    explicit TTableauIndices(int32_t taillePage = 16);
    explicit TTableauIndices(TVierge) : taillePage_(0) {}
    ~TTableauIndices() override;

    int32_t NombreElements() const { return nombreElements_; }
    int32_t NombreMaxElements() const { return static_cast<int32_t>(elements_.size()); }
    int32_t TaillePage() const { return taillePage_; }
    // Les valeurs, position p à l'indice p - 1.
    const uint32_t* Elements() const { return elements_.data(); }
    // Sans contrôle : 1 <= position <= NombreElements() est l'affaire de l'appelant.
    uint32_t GetElement(int32_t position) const { return elements_[static_cast<size_t>(position - 1)]; }
    uint32_t operator[](int32_t position) const { return GetElement(position); }

    void Vider();
    bool Ajouter(uint32_t valeur);
    bool AjouterEnFin(uint32_t valeur);
    bool Inserer(uint32_t valeur, int32_t position);
    void SupprimerPosition(int32_t position);
    bool Supprimer(uint32_t valeur);
    void SupprimerDoublons();
    void Assigner(const TTableauIndices& autre);
    // Les n valeurs données, dans une capacité de capacite emplacements (au moins n).
    void DefinirContenu(const uint32_t* valeurs, int32_t n, int32_t capacite);
    void Reunir(const TTableauIndices& autre);
    void Soustraire(const TTableauIndices& autre);
    void Concatener(const TTableauIndices& autre);
    void Additionner(const TTableauIndices& autre);
    void Trier();
    bool EstInclusDans(const TTableauIndices& autre) const;
    bool ADesElementsCommuns(const TTableauIndices& autre) const;
    // Nouveau tableau (au pas de l'autre) des valeurs communes ; l'appelant le libère.
    std::unique_ptr<TTableauIndices> Intersection(const TTableauIndices& autre) const;

    void Ecrire(IFormatter* formateur, ClasseRef classeEcriture) override;
    // Un nombre négatif, plus grand que le flux ou que ses octets : rtl::EReadError, rien ne change.
    void Lire(IFormatter* formateur, ClasseRef classeEcriture) override;

    std::string TracerProprietes(TCustomTraceur* traceur) override;
    std::string TracerContenu(uint8_t option, TCustomTraceur* traceur) override;
    std::string Tracer(uint8_t option, TCustomTraceur* traceur) override;
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;

private:
    // Recherche dichotomique : la position où la valeur est ou irait (1 pour un tableau vide).
    int32_t Position(uint32_t valeur) const;
    void Redimensionner(int64_t capacite);
    void Agrandir(int64_t auMoins);
    void TriRapide(int32_t bas, int32_t haut);

    int32_t nombreElements_ = 0;
    int32_t taillePage_;
    std::vector<uint32_t> elements_;  // exactement NombreMaxElements emplacements
};

void InitialiserTableauIndices();

} // namespace tvl
