/*
 * Simulates a USB bus in memory and serves it through two library interfaces that work on the same
 * devices. A scan hands out device objects, these open handles, and both kinds of handle pass
 * their traffic through one shared class to the simulated function behind the device. One mutex in
 * the core guards the nodes, and traffic reaches a function with that mutex released, so the
 * function may drop itself off the bus during a call. Every device object and handle remembers the
 * generation it was made for and stops working once the device leaves, even if the device comes
 * back.
 */
#include "sim/usb_sim.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

#include "link/clock.h"
#include "sim/virtual_clock.h"

namespace vl::sim {

// One plugged device. The node stays in the core's list after an unplug with attached false, so
// its id still resolves and its counters can still be read.
struct UsbSimBus::Node {
    int id = 0;
    int address = 0;
    int generation = 0;  // changes whenever the device leaves the bus
    bool attached = true;
    UsbDeviceDesc desc;
    std::vector<UsbConfigDesc> configs;
    std::shared_ptr<UsbFunction> function;
    std::unique_ptr<UsbSimPort> port;
    // Opens still to be refused; each refusal takes one off.
    int failOpens = 0;
    std::map<int, int> claimErrors;
    std::map<int, int> claimed;  // interface -> handles holding it
    int openHandles = 0;
    int resets = 0;
    // Listed as another product (see listAsAfterOpens).
    int opens = 0;
    // A negative value keeps relisting off.
    int relistAfterOpens = -1;
    uint16_t relistApplication = 0, relistLoader = 0;
    bool listedAsOther = false;
    int trafficAsOther = 0;

    // Under the bus lock: a rescan sees the device.
    void rescanned() {
        // Nothing clears the flag again, so later opens and re-enumerations do not undo the
        // relisting.
        if (relistAfterOpens >= 0 && opens >= relistAfterOpens && openHandles == 0) listedAsOther = true;
    }
    // Under the bus lock: the descriptor a rescan lists.
    UsbDeviceDesc listed() const {
        UsbDeviceDesc d = desc;
        if (listedAsOther) {
            // A product id of 0x8001 or 0 is listed as relistLoader, and 0x0001 as
            // relistApplication. The choice follows the node's own descriptor, so it can change
            // after a re-enumeration.
            const bool loader = (d.productId & 0x8000) != 0 || d.productId == 0;
            d.productId = loader ? relistLoader : relistApplication;
        }
        return d;
    }
};

// State shared by the bus, its backends, devices and handles. Those hold it by shared pointer, so
// a handle that outlives the bus object still has a core to lock; ports and scheduled callbacks
// hold it weakly and do nothing once it is gone.
struct UsbSimBus::Core : std::enable_shared_from_this<UsbSimBus::Core> {
    std::mutex mutex;
    VirtualClock* clock = nullptr;
    std::vector<std::shared_ptr<Node>> nodes;                 // in plug order
    // The generation is stored beside the node because the node object stays the same when its
    // device leaves and returns.
    std::vector<std::pair<std::shared_ptr<Node>, int>> scan;  // the 0.1 view: node and generation
    int nextId = 1;
    int nextAddress = 2;
    std::string lastError;

    std::shared_ptr<Node> find(int id) {
        for (auto& n : nodes)
            if (n->id == id) return n;
        return nullptr;
    }
    // Under the lock: the node is still the device a reference was taken of.
    static bool alive(const Node& n, int generation) { return n.attached && n.generation == generation; }

    // Takes the device off the bus at once and puts it back through a callback. Call it without
    // the mutex held, since both halves lock it. The generation rises on leaving and again on
    // returning: a handle opened at generation 0 is dead at 1 while the device is away and at 2
    // when it is back.
    void reenumerate(int id, const UsbDeviceDesc& desc, const std::vector<UsbConfigDesc>& configs, uint64_t delayMs) {
        {
            std::lock_guard lock(mutex);
            auto n = find(id);
            if (!n) return;
            n->attached = false;
            n->generation++;
            // The claims go with the device. Handles keep their own lists, but their releases then
            // fail the generation check.
            n->claimed.clear();
        }
        std::weak_ptr<Core> weak = weak_from_this();
        // Descriptors are captured by value because the caller's references may be gone when the
        // clock runs this. The node is looked up again by id under the lock.
        auto back = [weak, id, desc, configs] {
            auto core = weak.lock();
            if (!core) return;
            std::lock_guard lock(core->mutex);
            auto n = core->find(id);
            if (!n) return;
            n->desc = desc;
            n->configs = configs;
            n->address = core->nextAddress++;
            n->generation++;
            n->attached = true;
        };
        // The lock above has ended by now. Without a clock, back() runs right here and locks the
        // same non-recursive mutex.
        if (clock)
            clock->schedule(delayMs, back);
        else
            back();
    }

    bool hasInterface(const Node& n, int iface) {
        // Interfaces are looked up in the first configuration alone; a device without
        // configurations has nothing to claim.
        if (n.configs.empty()) return false;
        for (const auto& i : n.configs[0].interfaces)
            for (const auto& a : i.altsettings)
                if (a.interfaceNumber == iface) return true;
        return false;
    }

    // Claims for a handle; 0 or negative errno.
    int claim(Node& n, int generation, int iface) {
        // The order decides the error: a device that has left gives -ENODEV even with a claim
        // fault set, and a fault wins over a missing interface.
        if (!alive(n, generation)) return -ENODEV;
        auto e = n.claimErrors.find(iface);
        if (e != n.claimErrors.end()) return e->second;
        if (!hasInterface(n, iface)) return -ENOENT;
        // Claims are counted, not exclusive: two handles may hold one interface, and a busy error
        // comes only from an injected fault.
        n.claimed[iface]++;
        return 0;
    }
    int release(Node& n, int generation, int iface) {
        if (!alive(n, generation)) return -ENODEV;
        auto it = n.claimed.find(iface);
        if (it == n.claimed.end()) return -ENOENT;
        // The entry goes at zero, so the map's keys are exactly the interfaces still held.
        if (--it->second == 0) n.claimed.erase(it);
        return 0;
    }
};

namespace {

// A function's way to its own node. The core owns the node and the node owns this port, so a
// strong pointer back to the core would form a cycle that is never freed.
class SimPort final : public UsbSimPort {
public:
    SimPort(std::weak_ptr<UsbSimBus::Core> core, int id) : core_(std::move(core)), id_(id) {}
    void reenumerate(const UsbDeviceDesc& desc, const std::vector<UsbConfigDesc>& configs, uint64_t delayMs) override {
        if (auto c = core_.lock()) c->reenumerate(id_, desc, configs, delayMs);
    }

private:
    std::weak_ptr<UsbSimBus::Core> core_;
    int id_;
};

// Turns a negative errno into the libusb-1.0 error number, for example -ENODEV into -4. An errno
// without a case becomes -1, the general input/output error.
int libusbCode(int negErrno) {
    switch (-negErrno) {
    case ENODEV: return -4;
    case ENOENT: return -5;
    case EBUSY: return -6;
    case ETIMEDOUT: return -7;
    case EOVERFLOW: return -8;
    case EPIPE: return -9;
    case EACCES: return -3;
    case EINVAL: return -2;
    default: return -1;
    }
}

using CorePtr = std::shared_ptr<UsbSimBus::Core>;
using NodePtr = std::shared_ptr<UsbSimBus::Node>;

// The traffic shared by both library views: negative errno results.
class HandleCore {
public:
    // Counts the open for both libraries. It locks the mutex, so a caller must have released it
    // first. Refused opens never get here and are not counted.
    HandleCore(CorePtr core, NodePtr node, int generation)
        : core_(std::move(core)), node_(std::move(node)), generation_(generation) {
        std::lock_guard lock(core_->mutex);
        node_->openHandles++;
        node_->opens++;
    }
    ~HandleCore() { close(); }

    // Runs its work once: an explicit close followed by the destructor lowers openHandles a single
    // time, and the second call gives -EBADF. The count drops even when the device has left, which
    // relisting relies on, as it waits for zero open handles.
    int close() {
        std::lock_guard lock(core_->mutex);
        if (closed_) return -EBADF;
        closed_ = true;
        node_->openHandles--;
        if (UsbSimBus::Core::alive(*node_, generation_))
            for (int i : claims_) core_->release(*node_, generation_, i);
        claims_.clear();
        return 0;
    }
    int claim(int iface) {
        std::lock_guard lock(core_->mutex);
        if (closed_) return -EBADF;
        int rc = core_->claim(*node_, generation_, iface);
        // Claiming one interface twice adds two entries, which take two releases or a close to
        // undo.
        if (rc == 0) claims_.push_back(iface);
        return rc;
    }
    int release(int iface) {
        std::lock_guard lock(core_->mutex);
        if (closed_) return -EBADF;
        auto it = std::find(claims_.begin(), claims_.end(), iface);
        // A handle can release only what it claimed itself, even if another handle holds the same
        // interface.
        if (it == claims_.end()) return -ENOENT;
        claims_.erase(it);
        return core_->release(*node_, generation_, iface);
    }
    // Returns the function for a call made after the lock is released, or null when the handle is
    // closed or its device has left. The shared pointer keeps the function alive during that call.
    // Pass traffic = true to have the access counted while the device is listed as another
    // product.
    std::shared_ptr<UsbFunction> function(bool traffic = false) {
        std::lock_guard lock(core_->mutex);
        if (closed_ || !UsbSimBus::Core::alive(*node_, generation_)) return nullptr;
        if (traffic && node_->listedAsOther) node_->trafficAsOther++;
        return node_->function;
    }
    int control(uint8_t type, uint8_t req, uint16_t value, uint16_t index, uint8_t* data, uint16_t length) {
        auto fn = function(true);
        // A closed handle also ends here, with -ENODEV rather than the -EBADF of claim and
        // release.
        if (!fn) return -ENODEV;
        return fn->control(type, req, value, index, data, length);
    }
    int reset() {
        auto fn = function(true);
        if (!fn) return -ENODEV;
        {
            std::lock_guard lock(core_->mutex);
            // Counted under the lock, which is released again before usbReset, because the
            // function may answer a reset by re-enumerating and that takes the same mutex.
            node_->resets++;
        }
        fn->usbReset();
        return 0;
    }
    void setError(int rc) {
        std::lock_guard lock(core_->mutex);
        core_->lastError = std::strerror(-rc);
    }
    bool gone() const {
        std::lock_guard lock(core_->mutex);
        return !UsbSimBus::Core::alive(*node_, generation_);
    }

private:
    CorePtr core_;
    NodePtr node_;
    int generation_;
    bool closed_ = false;
    std::vector<int> claims_;
};

class SimHandle1 final : public Usb1DeviceHandle {
public:
    SimHandle1(CorePtr core, NodePtr node, int gen) : h_(std::move(core), std::move(node), gen) {}
    int claimInterface(int iface) override { return code(h_.claim(iface)); }
    int releaseInterface(int iface) override { return code(h_.release(iface)); }
    int controlTransfer(uint8_t requestType, uint8_t request, uint16_t value, uint16_t index, uint8_t* data,
                        uint16_t length, unsigned /*timeoutMs*/) override {
        return code(h_.control(requestType, request, value, index, data, length));
    }
    // Three outcomes: a negative code for a failure, 0 with completed false when no data is
    // waiting, or the byte count with completed true.
    int interruptIn(uint8_t endpoint, uint8_t* buffer, int length, unsigned transferTimeoutMs, unsigned eventWaitMs,
                    bool& completed) override {
        completed = false;
        auto fn = h_.function();
        if (!fn) return -4;
        int n = fn->interruptIn(endpoint, buffer, length);
        if (n < 0) return code(n);
        if (n == 0) {
            // Lets time pass, so that a polling loop does not spin at one instant. The shorter
            // limit counts: a transfer timeout of 1000 and an event wait of 100 sleep 100 ms.
            vl::clock().sleepMs(std::min(transferTimeoutMs, eventWaitMs));
            return 0;
        }
        completed = true;
        return n;
    }
    bool gone() const override { return h_.gone(); }

private:
    // Zero and positive results are byte counts or success and pass unchanged.
    static int code(int rc) { return rc < 0 ? libusbCode(rc) : rc; }
    HandleCore h_;
};

class SimDevice1 final : public Usb1Device {
public:
    SimDevice1(CorePtr core, NodePtr node, int gen) : core_(std::move(core)), node_(std::move(node)), gen_(gen) {}
    int deviceDescriptor(UsbDeviceDesc& out) override {
        std::lock_guard lock(core_->mutex);
        if (!UsbSimBus::Core::alive(*node_, gen_)) return -4;
        // Built at the time of the call, so a relisting made by a later scan shows on device
        // objects handed out earlier.
        out = node_->listed();
        return 0;
    }
    int open(std::unique_ptr<Usb1DeviceHandle>& out) override {
        {
            std::lock_guard lock(core_->mutex);
            // Checked before the injected fault, so opening a device that has left does not use up
            // one of its refusals.
            if (!UsbSimBus::Core::alive(*node_, gen_)) return -4;
            if (node_->failOpens > 0) {
                node_->failOpens--;
                return -3;
            }
        }
        // The lock scope has to end before this line, because the handle's constructor locks the
        // same mutex.
        out = std::make_unique<SimHandle1>(core_, node_, gen_);
        return 0;
    }

private:
    CorePtr core_;
    NodePtr node_;
    int gen_;
};

class SimBackend1 final : public Usb1Backend {
public:
    explicit SimBackend1(CorePtr core) : core_(std::move(core)) {}
    int deviceList(std::vector<std::shared_ptr<Usb1Device>>& out) override {
        out.clear();
        std::lock_guard lock(core_->mutex);
        for (auto& n : core_->nodes) {
            // Each device list counts as a rescan, so fetching one can trigger the relisting.
            n->rescanned();
            if (n->attached) out.push_back(std::make_shared<SimDevice1>(core_, n, n->generation));
        }
        return static_cast<int>(out.size());
    }
    std::string errorText(int code) override {
        switch (code) {
        case -1: return "Input/Output Error";
        case -3: return "Access denied (insufficient permissions)";
        case -4: return "No such device (it may have been disconnected)";
        case -5: return "Entity not found";
        case -6: return "Resource busy";
        case -7: return "Operation timed out";
        case -9: return "Pipe error";
        default: return "Other error";
        }
    }

private:
    CorePtr core_;
};

class SimHandle0 final : public Usb0DeviceHandle {
public:
    SimHandle0(CorePtr core, NodePtr node, int gen) : h_(std::move(core), std::move(node), gen) {}
    int claimInterface(int iface) override { return noted(h_.claim(iface)); }
    int releaseInterface(int iface) override { return noted(h_.release(iface)); }
    int reset() override { return noted(h_.reset()); }
    int controlMsg(int requestType, int request, int value, int index, uint8_t* data, int size,
                   int /*timeoutMs*/) override {
        // The cast to 16 bits below would turn a size of 65536 into 0, so sizes outside the range
        // are refused first.
        if (size < 0 || size > 0xFFFF) return noted(-EINVAL);
        return noted(h_.control(static_cast<uint8_t>(requestType), static_cast<uint8_t>(request),
                                static_cast<uint16_t>(value), static_cast<uint16_t>(index), data,
                                static_cast<uint16_t>(size)));
    }
    int close() override { return h_.close(); }

private:
    // Keeps the text of a failure for lastErrorText. A success leaves the earlier text in place,
    // so the text means something only right after a failed call.
    int noted(int rc) {
        if (rc < 0) h_.setError(rc);
        return rc;
    }
    HandleCore h_;
};

// Holds copies of the descriptors made when the bus list was built. The returned references stay
// valid as long as this object lives, whatever the node does meanwhile.
class SimDevice0 final : public Usb0Device {
public:
    SimDevice0(CorePtr core, NodePtr node, int gen, UsbDeviceDesc desc, std::vector<UsbConfigDesc> configs)
        : core_(std::move(core)), node_(std::move(node)), gen_(gen), desc_(desc), configs_(std::move(configs)) {}
    const UsbDeviceDesc& descriptor() const override { return desc_; }
    const std::vector<UsbConfigDesc>& configs() const override { return configs_; }
    std::unique_ptr<Usb0DeviceHandle> open(int& error) override {
        {
            std::lock_guard lock(core_->mutex);
            error = 0;
            if (!UsbSimBus::Core::alive(*node_, gen_)) {
                error = -ENODEV;
            } else if (node_->failOpens > 0) {
                node_->failOpens--;
                error = -EACCES;
            }
            if (error) {
                // Written directly, as the mutex is already held here and no handle exists yet to
                // record the error through.
                core_->lastError = std::strerror(-error);
                return nullptr;
            }
        }
        return std::make_unique<SimHandle0>(core_, node_, gen_);
    }

private:
    CorePtr core_;
    NodePtr node_;
    int gen_;
    UsbDeviceDesc desc_;
    std::vector<UsbConfigDesc> configs_;
};

class SimBackend0 final : public Usb0Backend {
public:
    explicit SimBackend0(CorePtr core) : core_(std::move(core)) {}
    int findBusses() override { return 0; }
    // Takes a new snapshot and returns how many entries appeared or vanished since the last one. A
    // device that left and came back in between counts as 2, its old pair gone and its new one
    // added; an unplugged device counts as 1. A device merely listed under another product keeps
    // its pair and counts as 0.
    int findDevices() override {
        std::lock_guard lock(core_->mutex);
        int changes = 0;
        std::vector<std::pair<NodePtr, int>> now;
        for (auto& n : core_->nodes) {
            n->rescanned();
            if (n->attached) now.emplace_back(n, n->generation);
        }
        for (auto& e : now)
            if (std::find(core_->scan.begin(), core_->scan.end(), e) == core_->scan.end()) changes++;
        for (auto& e : core_->scan)
            if (std::find(now.begin(), now.end(), e) == now.end()) changes++;
        // Replaced only after both comparisons, which need the old snapshot.
        core_->scan = std::move(now);
        return changes;
    }
    std::vector<Usb0Bus> busses() override {
        std::lock_guard lock(core_->mutex);
        Usb0Bus bus;
        bus.dirname = "001";
        // Built from the last snapshot, so it is empty before the first findDevices. A device that
        // left since then is still listed with its old generation, and opening it fails with
        // -ENODEV.
        for (auto& [n, gen] : core_->scan)
            bus.devices.push_back(std::make_shared<SimDevice0>(core_, n, gen, n->listed(), n->configs));
        return {bus};
    }
    std::string lastErrorText() override {
        std::lock_guard lock(core_->mutex);
        return core_->lastError;
    }

private:
    CorePtr core_;
};

}  // namespace

UsbSimBus::UsbSimBus(VirtualClock* clock) : core_(std::make_shared<Core>()) {
    core_->clock = clock;
    usb1_ = std::make_unique<SimBackend1>(core_);
    usb0_ = std::make_unique<SimBackend0>(core_);
}

UsbSimBus::~UsbSimBus() {
    // Uninstalls only itself: another bus may have been installed since.
    if (installed_ && &usb1Backend() == usb1_.get()) setUsb1Backend(nullptr);
    if (installed_ && &usb0Backend() == usb0_.get()) setUsb0Backend(nullptr);
    // Functions may hold ports into the core; break the cycle.
    std::lock_guard lock(core_->mutex);
    // A function can outlive the bus through a pointer held elsewhere, while its port belongs to
    // the node.
    for (auto& n : core_->nodes) n->function->setPort(nullptr);
}

// The function must not be null, as its port is set without a check. Ids start at 1 and are not
// reused, and the address is a separate number that changes with each re-enumeration.
int UsbSimBus::plug(const UsbDeviceDesc& desc, const std::vector<UsbConfigDesc>& configs,
                    std::shared_ptr<UsbFunction> function) {
    std::lock_guard lock(core_->mutex);
    auto n = std::make_shared<Node>();
    n->id = core_->nextId++;
    n->address = core_->nextAddress++;
    n->desc = desc;
    // Taken from the list passed in, whatever count the caller's descriptor holds.
    n->desc.numConfigurations = static_cast<uint8_t>(configs.size());
    n->configs = configs;
    n->function = std::move(function);
    n->port = std::make_unique<SimPort>(core_, n->id);
    n->function->setPort(n->port.get());
    core_->nodes.push_back(n);
    return n->id;
}

void UsbSimBus::unplug(int id) {
    std::lock_guard lock(core_->mutex);
    if (auto n = core_->find(id)) {
        n->attached = false;
        // Makes every device object and handle made so far fail its generation check.
        n->generation++;
        n->claimed.clear();
    }
}

bool UsbSimBus::present(int id) const {
    std::lock_guard lock(core_->mutex);
    auto n = core_->find(id);
    return n && n->attached;
}

UsbDeviceDesc UsbSimBus::descriptorOf(int id) const {
    std::lock_guard lock(core_->mutex);
    auto n = core_->find(id);
    // Gives the device's own descriptor, even while scans list it as another product. An unknown
    // id gives a default one.
    return n ? n->desc : UsbDeviceDesc{};
}

void UsbSimBus::failOpens(int id, int count) {
    std::lock_guard lock(core_->mutex);
    // Replaces the refusals still left instead of adding to them; 0 ends the fault.
    if (auto n = core_->find(id)) n->failOpens = count;
}

void UsbSimBus::failClaim(int id, int iface, int error) {
    std::lock_guard lock(core_->mutex);
    if (auto n = core_->find(id)) {
        // Error 0 removes the fault. Other values should be negative errno numbers, because claim
        // returns them as they are and handles take a negative result as failure.
        if (error == 0)
            n->claimErrors.erase(iface);
        else
            n->claimErrors[iface] = error;
    }
}

std::vector<int> UsbSimBus::claimedInterfaces(int id) const {
    std::lock_guard lock(core_->mutex);
    std::vector<int> out;
    if (auto n = core_->find(id))
        for (auto& [i, c] : n->claimed) out.push_back(i);
    return out;
}

int UsbSimBus::openHandles(int id) const {
    std::lock_guard lock(core_->mutex);
    auto n = core_->find(id);
    return n ? n->openHandles : 0;
}

int UsbSimBus::resets(int id) const {
    std::lock_guard lock(core_->mutex);
    auto n = core_->find(id);
    return n ? n->resets : 0;
}

void UsbSimBus::listAsAfterOpens(int id, int opens, uint16_t applicationCode, uint16_t loaderCode) {
    std::lock_guard lock(core_->mutex);
    if (auto n = core_->find(id)) {
        // Compared with the opens since the device was plugged in, not since this call: after
        // three opens, a value of 2 takes effect at the next rescan that finds no open handle.
        n->relistAfterOpens = opens;
        n->relistApplication = applicationCode;
        n->relistLoader = loaderCode;
    }
}

int UsbSimBus::opens(int id) const {
    std::lock_guard lock(core_->mutex);
    auto n = core_->find(id);
    return n ? n->opens : 0;
}

bool UsbSimBus::listedAsOther(int id) const {
    std::lock_guard lock(core_->mutex);
    auto n = core_->find(id);
    return n && n->listedAsOther;
}

int UsbSimBus::trafficAsOther(int id) const {
    std::lock_guard lock(core_->mutex);
    auto n = core_->find(id);
    return n ? n->trafficAsOther : 0;
}

Usb1Backend& UsbSimBus::usb1() { return *usb1_; }
Usb0Backend& UsbSimBus::usb0() { return *usb0_; }

void UsbSimBus::install() {
    // The backends are passed as raw pointers that this bus owns, so it must live as long as they
    // are in use; the destructor takes them out again.
    setUsb1Backend(usb1_.get());
    setUsb0Backend(usb0_.get());
    installed_ = true;
}

std::vector<UsbConfigDesc> usbSimConfig(const std::vector<UsbSimInterface>& interfaces) {
    UsbConfigDesc conf;
    uint8_t number = 0;
    for (const auto& i : interfaces) {
        UsbInterfaceDesc intf;
        // Three entries get the interface numbers 0, 1 and 2, which are the numbers a claim looks
        // up.
        intf.altsettings.push_back({number++, 0, i.cls, i.subclass, i.protocol});
        conf.interfaces.push_back(intf);
    }
    return {conf};
}

}  // namespace vl::sim
