#pragma once
// Le modèle des tableaux, compilé une fois par type d'élément (voir ArrayOf*.h).
//
// M, les méthodes d'élément de l'instance, fournit :
//   using Element;                       le type stocké (valeur nulle : Element{})
//   Comparer(a, b, donnee, parametre)    -1, 0, +1 ; a est la valeur cherchée, b l'élément tenu
//   Copier(source, destination, parametreAssignation)
//   Tracer(element, option, traceur)     texte
//   Ecrire(element, formatter, mode) et Lire(formatter, mode) -> Element
//   kDonneeSelecteur                     vrai quand DonneeComparaison est un petit entier (0, 1...)
//                                        et non une adresse : lui seul passe par les flux.
//
// Les définitions sont dans ArrayTemplateImpl.h, inclus par le seul source de chaque instance, qui
// instancie explicitement les classes ; les en-têtes des instances déclarent `extern template`.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CustomArray.h"
#include "foundation/OccupationTableau.h"
#include "foundation/Trace.h"

namespace tvl {

// Implémentée par les paramètres d'assignation : une copie de tableau y range la position de chaque
// élément juste avant de le copier.
class IPositionAssignation {
public:
    virtual void DefinirPositionAssignation(int32_t position) = 0;

protected:
    ~IPositionAssignation() = default;
};

// Vrai quand l'instance déclare un itérateur ; toujours bien formé, même sans kIterateur (une
// instanciation explicite examine la contrainte de chaque membre).
template <class M> constexpr bool AvecIterateur() {
    if constexpr (requires { M::kIterateur; }) return M::kIterateur;
    else return false;
}

template <class M> class TIterateurTableau;

inline constexpr int32_t kDepartDebut = INT32_MIN;  // « depuis le début » (la fin pour ChercherArriere)

template <class M> class TCustomArrayModele : public TCustomArray {
public:
    using Methodes = M;
    using Element = typename M::Element;

    TCustomArrayModele(int32_t elementsParPage, bool dynamique, bool libererElements);
    ~TCustomArrayModele() override;

    // TCustomArray
    bool GetTriInverse() const override { return triInverse_; }
    void SetTriInverse(bool v) override;
    void Ecrire(IFormatter* f, ClasseRef mode) override;
    void Lire(IFormatter* f, ClasseRef mode) override;
    int Comparer(TCustomArray& autre) override;
    void Vider() override;
    void AjouterTableau(TCustomArray& autre) override;
    void SupprimerTableau(TCustomArray& autre) override;

    // Rang <-> position.
    virtual int32_t PositionDuNieme(int32_t rang) const = 0;
    virtual int32_t RangDePosition(int32_t position) const = 0;
    virtual void AjusterTaille() = 0;
    virtual void LibererPosition(int32_t position) = 0;
    virtual void Assigner(TCustomArray& source, TObjet* parametreAssignation);
    virtual bool EstVide(int32_t position) const = 0;
    virtual int32_t PremierePositionLibre() const = 0;
    virtual int32_t PositionLibreSuivante(int32_t position) const = 0;
    virtual const Element& GetElement(int32_t position) const = 0;
    virtual void SetElement(Element e, int32_t position) = 0;
    // k est la position plus un.
    virtual bool SupprimerPosition(int32_t k);
    virtual bool InsererPosition(int32_t position);
    virtual void LibererElement(Element& e);
    virtual std::string TracerProprietes(TCustomTraceur* traceur);
    virtual std::string TracerContenu(uint8_t option, TCustomTraceur* traceur);
    virtual std::string Tracer(uint8_t option, TCustomTraceur* traceur);
    virtual std::string TexteDeTrace(bool option);
    // Le texte court que donne l'interface de trace : vide.
    std::string TexteDeTrace() { return TexteDeTrace(false); }
    // Le délégué qui répond à ITracable, créé au premier usage.
    ITracable* GetTracable();
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;

    const Element& GetElementDeRang(int32_t rang) const { return GetElement(PositionDuNieme(rang)); }
    void SetElementDeRang(int32_t rang, Element e) { SetElement(std::move(e), PositionDuNieme(rang)); }

    int32_t ElementsParPage() const { return elementsParPage_; }
    bool Dynamique() const { return dynamique_; }
    bool LibererElements() const { return libererElements_; }
    bool AvecDoublons() const { return avecDoublons_; }
    void SetAvecDoublons(bool v);
    bool ToujoursTrie() const { return toujoursTrie_; }
    void SetToujoursTrie(bool v);
    void* DonneeComparaison() const { return donneeComparaison_; }
    void SetDonneeComparaison(void* d);
    int32_t ParametreComparaison() const { return parametreComparaison_; }
    void SetParametreComparaison(int32_t x);
    int32_t Maximum() const { return maximum_; }
    bool TraceActive() const { return !delegue_ || delegue_->GetTraceActive(); }
    void SetMaximum(int32_t m) { maximum_ = m; }

    // Position où l'élément a été mis, -1 quand il est refusé comme doublon.
    int32_t Ajouter(const Element& e);
    void Inserer(const Element& e, int32_t indice, bool physique);
    bool Supprimer(const Element& e);
    bool SupprimerIndice(int32_t indice, bool physique);
    void LibererIndice(int32_t indice, bool physique);
    void Echanger(int32_t i, int32_t j, bool physique);
    void Deplacer(int32_t de, int32_t vers, bool physique);
    void Tasser();

    // -2 pour une position libre.
    int ComparerElement(const Element& e, int32_t indice, bool physique) const;
    bool Chercher(const Element& e, int32_t& rang, int32_t depart = kDepartDebut) const;
    bool ChercherArriere(const Element& e, int32_t& rang, int32_t depart = kDepartDebut) const;
    bool Contient(const Element& e) const {
        int32_t r;
        return Chercher(e, r);
    }
    bool ContientDoublons() const;
    void Trier();
    void TriRapide(int32_t premier, int32_t dernier);
    // Seules les instances qui déclarent un itérateur (M::kIterateur) en donnent un.
    std::unique_ptr<TIterateurTableau<M>> CreerIterateur()
        requires(AvecIterateur<M>())
    {
        return std::make_unique<TIterateurTableau<M>>(*this);
    }

protected:
    // Échange contenus et occupation de deux positions, sans rien libérer.
    virtual void EchangerPhysique(int32_t i, int32_t j) = 0;
    // Vrai quand le tableau tient encore e (ou un égal) : e ne doit alors pas être libéré.
    virtual bool EncoreTenu(const Element& e) const { return Contient(e); }
    // Vrai quand remplacer a par b ne doit pas libérer a.
    virtual bool MemeElement(const Element& a, const Element& b) const {
        return M::Comparer(b, a, donneeComparaison_, parametreComparaison_) == 0;
    }
    // Lâche e (position p déjà libérée) quand le tableau le possède et ne le tient plus.
    void Lacher(Element e) {
        if (libererElements_ && !deplacement_ && !EncoreTenu(e)) LibererElement(e);
    }
    static const Element& Nul() {
        static const Element nul{};
        return nul;
    }
    // Le tableau de même instance, ou EInvalidCast.
    static TCustomArrayModele& MemeInstance(TCustomArray& a);
    // Lecture de l'en-tête commun ; renvoie la capacité lue.
    int32_t LireEntete(IFormatter* f);
    void EcrireEntete(IFormatter* f);

    int32_t nombreTotalElements_ = 0;
    int32_t elementsParPage_;
    void* donneeComparaison_ = nullptr;
    int32_t parametreComparaison_ = 0;
    int32_t maximum_ = INT32_MAX;
    bool avecDoublons_ = true;
    bool toujoursTrie_ = false;
    bool triInverse_ = false;
    bool dynamique_;
    bool libererElements_;
    bool deplacement_ = false;
    std::unique_ptr<_TDELEGUE_TRACABLE_<TCustomArrayModele>> delegue_;  // un Deplacer en cours : l'élément sorti sera remis
};

// Le tableau extensible : les emplacements en un vecteur contigu, l'occupation en bits.
template <class M> class TArrayModele : public TCustomArrayModele<M> {
public:
    using Base = TCustomArrayModele<M>;
    using Element = typename M::Element;
    TArrayModele(int32_t elementsParPage, bool dynamique, bool libererElements);
    ~TArrayModele() override;

    int32_t GetNombreTotalElements() const override { return this->nombreTotalElements_; }
    void SetNombreTotalElements(int32_t n) override;
    int32_t GetNombreElements() const override { return nombreElements_; }
    void Ecrire(IFormatter* f, ClasseRef mode) override;
    void Lire(IFormatter* f, ClasseRef mode) override;

    int32_t PositionDuNieme(int32_t rang) const override;
    int32_t RangDePosition(int32_t position) const override;
    void AjusterTaille() override;
    void LibererPosition(int32_t position) override;
    bool EstVide(int32_t position) const override;
    int32_t PremierePositionLibre() const override;
    int32_t PositionLibreSuivante(int32_t position) const override;
    const Element& GetElement(int32_t position) const override;
    void SetElement(Element e, int32_t position) override;
    bool SupprimerPosition(int32_t k) override;
    bool InsererPosition(int32_t position) override;

protected:
    void EchangerPhysique(int32_t i, int32_t j) override;
    struct Case {
        Element v{};
    };
    int32_t nombreElements_ = 0;
    std::unique_ptr<TOccupationTableau> occupation_;
    std::vector<Case> valeurs_;
};

// Taille exacte, toute position occupée après chaque changement de taille.
template <class M> class TFixedArrayModele : public TArrayModele<M> {
public:
    using Element = typename M::Element;
    TFixedArrayModele(int32_t taille, bool libererElements);
    void SetNombreTotalElements(int32_t n) override;
    void Vider() override;
};

// Les positions rangées par pages, chacune un tableau extensible P de la même instance.
template <class M, class P> class TPagedArrayModele : public TCustomArrayModele<M> {
public:
    using Base = TCustomArrayModele<M>;
    using Element = typename M::Element;
    TPagedArrayModele(int32_t elementsParPage, bool dynamique, bool libererElements);
    ~TPagedArrayModele() override;

    int32_t GetNombreTotalElements() const override;
    void SetNombreTotalElements(int32_t n) override;
    int32_t GetNombreElements() const override;
    void Ecrire(IFormatter* f, ClasseRef mode) override;
    void Lire(IFormatter* f, ClasseRef mode) override;
    void Vider() override;

    int32_t PositionDuNieme(int32_t rang) const override;
    int32_t RangDePosition(int32_t position) const override;
    void AjusterTaille() override;
    void LibererPosition(int32_t position) override;
    bool EstVide(int32_t position) const override;
    int32_t PremierePositionLibre() const override;
    int32_t PositionLibreSuivante(int32_t position) const override;
    const Element& GetElement(int32_t position) const override;
    void SetElement(Element e, int32_t position) override;

    int32_t NombrePages() const { return static_cast<int32_t>(pages_.size()); }
    P* Page(int32_t i) const { return pages_[static_cast<size_t>(i)].get(); }

protected:
    void EchangerPhysique(int32_t i, int32_t j) override;
    std::vector<std::unique_ptr<P>> pages_;
};

// Parcours par rang d'un tableau qui doit lui survivre.
template <class M> class TIterateurTableau : public TObjet {
public:
    using Element = typename M::Element;
    explicit TIterateurTableau(TCustomArrayModele<M>& tableau) : tableau_(&tableau) {}
    bool Suivant() { return ++position_ < tableau_->GetNombreElements(); }
    Element Courant() const {
        if (position_ < 0) return M::Defaut();
        return tableau_->GetElementDeRang(position_);
    }

private:
    int32_t position_ = -1;
    TCustomArrayModele<M>* tableau_;
};

} // namespace tvl
