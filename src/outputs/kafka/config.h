#pragma once

// The Kafka output's settings as librdkafka properties, and the producer
// made from them.

#include <expected>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "logger/logger.h"
#include "outputs/kafka/conf.h"
#include "outputs/kafka/producer.h"

namespace ostrel::outputs::kafka {

// The librdkafka properties of `conf`: the brokers, the producer settings,
// then TLS and SASL when they are on.
std::expected<ProducerConfig, std::string> newProducerConfig(const Conf& conf);
// The TLS properties of `conf`. A CA file that is set is read and must hold
// at least one PEM certificate ("invalid cert.pem file"); the client
// certificate is offered when both its file and its key's file are set.
std::expected<std::vector<std::pair<std::string, std::string>>, std::string>
createTLSConfiguration(const Conf& conf);
// A producer for `conf`, checked against its brokers.
std::expected<std::unique_ptr<Producer>, std::string> newAsyncProducer(
    const Conf& conf, const logger::Logger* logger = nullptr);

}  // namespace ostrel::outputs::kafka
