/*
 * Polls one SNMP agent at a time over UDP through net-snmp's single-session calls and hands the
 * values back as snmppoll bindings. Opening a client sets up the library, turns the target's
 * address into both a transport and an expected peer, and ties the two to a session. Each Get
 * builds a numeric request, waits for its answer and translates it. Replies meet two checks: the
 * peer filter before parsing, and the request id once Get has the reply. The session points back
 * into its agent object, so the two live and end together.
 */
#include "decoder/nflow/cached/snmp/netsnmp.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <mutex>
#include <optional>

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include "net/addr.h"

namespace ostrel::decoder::nflow::cached::snmp {
namespace {

// The library keeps process-wide state (transports, security models) that
// is set up once; no configuration file or MIB of the host is read.
void InitLibrary() {
  static std::once_flag once;
  // Clients may be opened from several threads; call_once makes the later ones wait until the
  // first has finished the set-up.
  std::call_once(once, [] {
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_PERSIST_STATE, 1);
    // Object identifiers are sent as numbers: no MIB is needed, and the
    // host's MIB files (with their warnings) are not read.
    netsnmp_set_mib_directory("/nonexistent");
    netsnmp_ds_set_int(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_MIB_WARNINGS, 0);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_MIB_ERRORS, 0);
    // Without a handler the library writes its messages to standard error.
    snmp_disable_log();
    netsnmp_register_loghandler(NETSNMP_LOGHANDLER_NONE, LOG_EMERG);
    // Comes last because this call acts on the options set above.
    init_snmp("ostrel");
  });
}

// Dotted numeric text to the library's form; false for anything else.
bool ParseOID(std::string_view text, oid* out, size_t& length) {
  length = 0;
  if (!text.empty() && text.front() == '.') text.remove_prefix(1);
  while (!text.empty()) {
    // The caller's array holds MAX_OID_LEN parts, so a longer identifier is refused before
    // anything is written past its end.
    if (length == MAX_OID_LEN) return false;
    // With no dot left, find gives npos; min turns that into the end of the text, so the last part
    // is read like the others.
    const size_t dot = std::min(text.find('.'), text.size());
    unsigned long part = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + dot, part);
    // "3a" fails because the number stops short of the dot, and the empty part in "1..3" fails
    // with an error code.
    if (error != std::errc() || end != text.data() + dot) return false;
    out[length++] = part;
    text.remove_prefix(dot == text.size() ? dot : dot + 1);
  }
  return length > 0;
}

// The agent's own address and port, to which replies must come from.
struct Peer {
  sockaddr_storage address{};
};

bool SamePeer(const Peer& peer, const netsnmp_sockaddr_storage& from) {
  // The family comes first because it decides which sockaddr layout may be read. Ports and
  // addresses are compared as stored, both in network byte order.
  if (peer.address.ss_family != from.sa.sa_family) return false;
  if (from.sa.sa_family == AF_INET) {
    const auto& want = reinterpret_cast<const sockaddr_in&>(peer.address);
    return want.sin_port == from.sin.sin_port &&
           want.sin_addr.s_addr == from.sin.sin_addr.s_addr;
  }
#ifdef NETSNMP_ENABLE_IPV6
  if (from.sa.sa_family == AF_INET6) {
    const auto& want = reinterpret_cast<const sockaddr_in6&>(peer.address);
    return want.sin6_port == from.sin6.sin6_port &&
           std::memcmp(&want.sin6_addr, &from.sin6.sin6_addr, sizeof want.sin6_addr) == 0;
  }
#endif
  return false;
}

// Drops, before they are parsed, datagrams that another host or port sent
// to the client's socket: only the polled agent may answer.
int FromThePeerOnly(netsnmp_session* session, netsnmp_transport*, void* opaque, int length) {
  // Open put the agent's peer_ here. Returning 0 makes the library drop the datagram, and the
  // request goes on waiting.
  const auto* peer = static_cast<const Peer*>(session->myvoid);
  if (peer == nullptr || opaque == nullptr ||
      length < static_cast<int>(sizeof(netsnmp_indexed_addr_pair))) {
    return 0;
  }
  return SamePeer(*peer, static_cast<const netsnmp_indexed_addr_pair*>(opaque)->remote_addr) ? 1
                                                                                             : 0;
}

// The library allocates the text for the caller, so it is copied and then released.
std::string SessionError(void* session) {
  char* text = nullptr;
  int library = 0, system = 0;
  snmp_sess_error(session, &library, &system, &text);
  std::string error = text != nullptr ? text : "unknown SNMP error";
  SNMP_FREE(text);
  return error;
}

class NetSnmpAgent final : public snmppoll::SnmpAgent {
 public:
  static std::expected<std::unique_ptr<snmppoll::SnmpAgent>, std::string> Open(
      const snmppoll::SnmpTarget& target) {
    InitLibrary();
    // The object is on the heap before the session exists because the session keeps a pointer to
    // peer_; moving the unique_ptr leaves that address unchanged.
    auto agent = std::unique_ptr<NetSnmpAgent>(new NetSnmpAgent());
    std::string spec;
    const std::optional<net::IPAddr> ip = net::IPAddr::Parse(target.address);
    if (ip && ip->len == 4) {
      auto& sin = reinterpret_cast<sockaddr_in&>(agent->peer_.address);
      sin.sin_family = AF_INET;
      std::memcpy(&sin.sin_addr, ip->bytes.data(), 4);
      sin.sin_port = htons(target.port);
      spec = "udp:" + target.address + ":" + std::to_string(target.port);
    } else if (ip) {
      auto& sin6 = reinterpret_cast<sockaddr_in6&>(agent->peer_.address);
      sin6.sin6_family = AF_INET6;
      std::memcpy(&sin6.sin6_addr, ip->bytes.data(), 16);
      sin6.sin6_port = htons(target.port);
      // The brackets keep the address's colons apart from the port, as in "udp6:[::1]:161".
      spec = "udp6:[" + target.address + "]:" + std::to_string(target.port);
    } else {
      return std::unexpected("not an IP address: " + target.address);
    }
    // The 0 asks for a client's transport, not a listening one.
    netsnmp_transport* transport = netsnmp_tdomain_transport(spec.c_str(), 0, "udp");
    if (transport == nullptr) return std::unexpected("cannot open a UDP client for " + spec);

    netsnmp_session session;
    snmp_sess_init(&session);
    session.version =
        target.version == snmppoll::SnmpVersion::kV1 ? SNMP_VERSION_1 : SNMP_VERSION_2c;
    // A local copy is enough: the library duplicates the community when the session is added.
    std::string community = target.community;
    session.community = reinterpret_cast<u_char*>(community.data());
    session.community_len = community.size();
    session.retries = 0;  // attempts are counted here, each with its own wait
    session.myvoid = &agent->peer_;
    // FromThePeerOnly is the hook before parsing; the null hooks leave the library's own handling
    // in place.
    agent->session_ = snmp_sess_add_ex(&session, transport, FromThePeerOnly, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr);
    if (agent->session_ == nullptr) {
      return std::unexpected(std::string(snmp_api_errstring(snmp_errno)));
    }
    return agent;
  }

  ~NetSnmpAgent() override {
    if (session_ != nullptr) snmp_sess_close(session_);
  }

  // Makes one attempt. A failure marked true is a timeout, which the caller may try again; one
  // marked false is an error that waiting longer would not cure.
  std::expected<std::vector<snmppoll::SnmpBinding>, snmppoll::SnmpFailure> Get(
      std::span<const std::string> oids, std::chrono::milliseconds wait) override {
    netsnmp_session* session = snmp_sess_session(session_);
    // The library counts in microseconds: 500 ms becomes 500000.
    session->timeout = static_cast<long>(wait.count()) * 1000;
    session->retries = 0;
    netsnmp_pdu* request = snmp_pdu_create(SNMP_MSG_GET);
    for (const std::string& text : oids) {
      oid name[MAX_OID_LEN];
      size_t length = 0;
      if (!ParseOID(text, name, length)) {
        // The request has not been sent yet, so it is still ours to free.
        snmp_free_pdu(request);
        return std::unexpected(snmppoll::SnmpFailure{false, "not an object identifier: " + text});
      }
      snmp_add_null_var(request, name, length);
    }
    // The id is chosen here so that it can be compared with the reply's after the request has been
    // freed.
    const long reqid = snmp_get_next_reqid();
    request->reqid = reqid;
    netsnmp_pdu* reply = nullptr;
    const int status = snmp_sess_synch_response(session_, request, &reply);  // frees request
    if (status == STAT_TIMEOUT) {
      if (reply != nullptr) snmp_free_pdu(reply);
      return std::unexpected(snmppoll::SnmpFailure{true, "request timeout"});
    }
    if (status != STAT_SUCCESS || reply == nullptr) {
      if (reply != nullptr) snmp_free_pdu(reply);
      return std::unexpected(snmppoll::SnmpFailure{false, SessionError(session_)});
    }
    if (reply->reqid != reqid) {
      snmp_free_pdu(reply);
      return std::unexpected(snmppoll::SnmpFailure{true, "reply to another request"});
    }
    std::vector<snmppoll::SnmpBinding> bindings;
    for (netsnmp_variable_list* var = reply->variables; var != nullptr; var = var->next_variable) {
      // Every variable gets a binding, even one of a type not handled below, because callers read
      // the values by position. A Null or a missing object stays at the default.
      snmppoll::SnmpBinding& binding = bindings.emplace_back();
      switch (var->type) {
        case ASN_OCTET_STR:
          binding.type = snmppoll::SnmpBinding::Type::kOctetString;
          if (var->val.string != nullptr) {
            // Octet strings carry their own length and may contain zero bytes.
            binding.bytes.assign(reinterpret_cast<const char*>(var->val.string), var->val_len);
          }
          break;
        case ASN_INTEGER:
          binding.type = snmppoll::SnmpBinding::Type::kInteger;
          if (var->val.integer != nullptr) binding.integer = *var->val.integer;
          break;
        case ASN_GAUGE:
          binding.type = snmppoll::SnmpBinding::Type::kGauge32;
          if (var->val.integer != nullptr) {
            // The value is held in a long; going through unsigned keeps 4294967295 intact even
            // where a long has 32 bits.
            binding.gauge = static_cast<uint32_t>(static_cast<unsigned long>(*var->val.integer));
          }
          break;
        default:
          break;
      }
    }
    snmp_free_pdu(reply);
    return bindings;
  }

 private:
  NetSnmpAgent() = default;

  Peer peer_;  // read by FromThePeerOnly through the session
  // Stays null when Open fails, which the destructor checks for.
  void* session_ = nullptr;
};

}  // namespace

snmppoll::SnmpOpener NetSnmpOpener() {
  return NetSnmpAgent::Open;
}

}  // namespace ostrel::decoder::nflow::cached::snmp
